#include "app/main_menu.h"

#include "app/screen_colours.h"
#include "formats/reconciliation_texts.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "workspace/reconciliation.h"
#include "workspace/ways_to_balance.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace {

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

void drawVerdict(Console& console, const Reconciliation& reconciliation)
{
    switch (reconciliation.verdict) {
    case Reconciliation::Verdict::None:
        return;
    case Reconciliation::Verdict::InBalance:
        console.writeLineAt(20, 53, "Your checking account is now");
        console.writeLineAt(21, 53, "in balance.");
        return;
    case Reconciliation::Verdict::Off:
        console.writeLineAt(20, 53, "Your checking account is off");
        console.writeLineAt(21, 53, "by. $");
        console.writeLineAt(21, 58, pictureText(Picture::Amount, reconciliation.difference));
        return;
    }
}

// Rows 22 and 23: the first two ways an account that is off would balance, one a row.
void drawWaysToBalance(Console& console, const ItemTable& items)
{
    constexpr int FirstRow = 22;
    constexpr std::size_t RowsShown = 2;
    const std::vector<WayToBalance> ways = waysToBalance(items, storedTotals(items));
    for (std::size_t shown = 0; shown < std::min(ways.size(), RowsShown); ++shown)
        console.writeLineAt(FirstRow + static_cast<int>(shown), 1, wayToBalanceText(ways[shown], items));
}

} // namespace

void drawMainScreen(Console& console, const Workspace& workspace)
{
    useNormalColour(console, workspace.colours);
    console.clearScreen();
    useHighlightColour(console, workspace.colours);
    writeCentred(console, 1, Title);
    writeCentred(console, 3, Subtitle);
    useNormalColour(console, workspace.colours);

    int row = 6;
    for (std::string_view line : MenuLines) {
        console.writeLineAt(row, 1, line);
        row += 2;
    }

    const Reconciliation reconciliation = reconcile(workspace.items);
    console.writeLineAt(20, 1, "Adjusted balance per bank statement: $");
    console.writeLineAt(20, 40, pictureText(Picture::Amount, reconciliation.adjustedBankBalance));
    console.writeLineAt(21, 1, "Adjusted checkbook balance:          $");
    console.writeLineAt(21, 40, pictureText(Picture::Amount, reconciliation.adjustedCheckbookBalance));
    drawVerdict(console, reconciliation);
    drawWaysToBalance(console, workspace.items);
    console.placeCursor(22, 1);
}

void runMenuCommand(AppContext& context, const Command& command, const FailureHandler& onFailure)
{
    try {
        command(context);
    } catch (const Failure& failure) {
        onFailure(context, failure);
    }
    if (!context.exitStatus)
        drawMainScreen(context.console, context.workspace);
}

void runMainMenu(AppContext& context, const DispatchTable& commands, const FailureHandler& onFailure)
{
    while (!context.exitStatus) {
        const Key key = context.console.waitKey();
        const auto entry =
            std::find_if(commands.begin(), commands.end(), [&](const MenuEntry& e) { return e.key == key; });
        if (entry == commands.end())
            continue;
        runMenuCommand(context, entry->command, onFailure);
    }
}
