#include "app/main_screen.h"

#include "app/screen_colours.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "workspace/recompute.h"

#include <cmath>
#include <string_view>

namespace {

// The single nearest to 0.0049, widened to double.
constexpr double InBalanceTolerance = static_cast<double>(0.0049F);

constexpr std::string_view Title = "TALLORANDIVEX";
constexpr std::string_view Subtitle = "Checking Account Reconciliation";

constexpr std::string_view MenuLines[] = {
    "1) Balance Bank Statement", "2) Balance Checkbook", "3) Print report", "4) Save data", "5) Load data",
    "6) Configuration screen",   "7) Exit program",
};

void writeCentred(Console& console, int row, std::string_view text)
{
    console.placeCursor(row, 1);
    console.moveToColumn(centredColumn(text.size()));
    console.writeLine(text);
}

void drawVerdict(Console& console, const ItemTable& items, double bankBalance)
{
    const double checkbookBalance = items[Slot::AdjustedCheckbookBalance].amount;
    if (!(checkbookBalance > 0 && bankBalance > 0))
        return;
    const double difference =
        std::fabs(((checkbookBalance - items[Slot::StatementBalance].amount) - items[Slot::TotalDeposits].amount) +
                  items[Slot::TotalOutstanding].amount);
    if (difference < InBalanceTolerance) {
        console.writeLineAt(20, 53, "Your checking account is now");
        console.writeLineAt(21, 53, "in balance.");
    } else {
        console.writeLineAt(20, 53, "Your checking account is off");
        console.writeLineAt(21, 53, "by. $");
        console.writeLineAt(21, 58, pictureText(Picture::Amount, difference));
    }
}

} // namespace

void drawMainScreen(AppContext& context)
{
    Console& console = context.console;
    const ItemTable& items = context.workspace.items;

    useNormalColour(context);
    console.clearScreen();
    useHighlightColour(context);
    writeCentred(console, 1, Title);
    writeCentred(console, 3, Subtitle);
    useNormalColour(context);

    int row = 6;
    for (std::string_view line : MenuLines) {
        console.writeLineAt(row, 1, line);
        row += 2;
    }

    const double bankBalance = adjustedBankBalance(items);
    console.writeLineAt(20, 1, "Adjusted balance per bank statement: $");
    console.writeLineAt(20, 40, pictureText(Picture::Amount, bankBalance));
    console.writeLineAt(21, 1, "Adjusted checkbook balance:          $");
    console.writeLineAt(21, 40, pictureText(Picture::Amount, items[Slot::AdjustedCheckbookBalance].amount));
    drawVerdict(console, items, bankBalance);
    console.placeCursor(22, 1);
}
