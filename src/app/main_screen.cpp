/*
 * Draws a home screen with a fixed list of menu lines, the two adjusted balances and a verdict on
 * them. Colour is a state of the console that holds for the writes after it, so the order counts:
 * normal for clearing, highlighted for the two titles, normal again for the rest. The workspace is
 * only read.
 */
#include "app/main_screen.h"

#include "app/screen_colours.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "workspace/recompute.h"

#include <string_view>

namespace {

constexpr std::string_view Title = "TALLORANDIVEX";
constexpr std::string_view Subtitle = "Checking Account Reconciliation";

// The numbers are part of the texts, so moving, adding or removing a line means renumbering by
// hand.
constexpr std::string_view MenuLines[] = {
    "1) Balance Bank Statement", "2) Balance Checkbook", "3) Print report", "4) Save data", "5) Load data",
    "6) Configuration screen",   "7) Exit program",
};

void writeCentred(Console& console, int row, std::string_view text)
{
    console.placeCursor(row, 1);
    // The column depends on the text's length, so a title of another length stays centred.
    console.moveToColumn(centredColumn(text.size()));
    console.writeLine(text);
}

void drawVerdict(Console& console, const Reconciliation& reconciliation)
{
    switch (reconciliation.verdict) {
    case Reconciliation::Verdict::None:
        // Without a verdict the right side of rows 20 and 21 stays blank.
        return;
    case Reconciliation::Verdict::InBalance:
        console.writeLineAt(20, 53, "Your checking account is now");
        console.writeLineAt(21, 53, "in balance.");
        return;
    case Reconciliation::Verdict::Off:
        console.writeLineAt(20, 53, "Your checking account is off");
        console.writeLineAt(21, 53, "by. $");
        // Column 58 is the first one after "by. $", which starts in column 53 and is five
        // characters long.
        console.writeLineAt(21, 58, pictureText(Picture::Amount, reconciliation.difference));
        return;
    }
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

    // Seven lines two rows apart fill rows 6 to 18; an eighth would land on row 20, where the
    // summary begins.
    int row = 6;
    for (std::string_view line : MenuLines) {
        console.writeLineAt(row, 1, line);
        row += 2;
    }

    // Both balances and the verdict come from this one result, so they cannot disagree with each
    // other.
    const Reconciliation reconciliation = reconcile(workspace.items);
    console.writeLineAt(20, 1, "Adjusted balance per bank statement: $");
    console.writeLineAt(20, 40, pictureText(Picture::Amount, reconciliation.adjustedBankBalance));
    console.writeLineAt(21, 1, "Adjusted checkbook balance:          $");
    console.writeLineAt(21, 40, pictureText(Picture::Amount, reconciliation.adjustedCheckbookBalance));
    drawVerdict(console, reconciliation);
    console.placeCursor(22, 1);
}
