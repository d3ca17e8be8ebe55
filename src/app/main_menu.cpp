/*
 * Draws the home screen and runs the loop that turns menu keys into commands. The menu lines and
 * the key lookup read the same table, so the key shown beside a label is the one that runs it.
 * runMainMenu hands a matching command to runMenuCommand, which has any Failure answered and
 * redraws the screen unless an exit status is set. The loop waits for a key before it draws
 * anything, so the first home screen must be drawn by its caller.
 */
#include "app/main_menu.h"

#include "app/error_recovery.h"
#include "app/screen_colours.h"
#include "app/status_line.h"
#include "formats/reconciliation_texts.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "workspace/reconciliation.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Title = "TALLORANDIVEX";
constexpr std::string_view Subtitle = "Checking Account Reconciliation";

constexpr int FirstMenuRow = 6;
// The last row above the balance summary.
constexpr int LastMenuRow = 19;

// A line for each command with a label, in the table's order: two rows apart while they fit
// above the balance summary, else one apart.
void drawMenuLines(Console& console, MenuTable menu)
{
    // A command without a label takes no line, but its key still works, since runMainMenu searches
    // the whole table.
    const auto lines = static_cast<int>(
        std::count_if(menu.begin(), menu.end(), [](const MenuCommand& c) { return !c.label.empty(); }));
    constexpr int RowsOpen = LastMenuRow - FirstMenuRow + 1;
    // Rows 6 to 19 give 14 lines; a fifteenth would be written over the summary on row 20.
    if (lines > RowsOpen)
        throw std::logic_error("the main menu has more lines than the rows above its summary");
    // Lines two apart need 2 * lines - 1 rows: 7 lines take 13 of the 14 rows, but 8 would need
    // 15, so 8 to 14 lines are set one apart.
    const int spacing = 2 * lines - 1 <= RowsOpen ? 2 : 1;
    int row = FirstMenuRow;
    for (const MenuCommand& command : menu) {
        if (command.label.empty())
            continue;
        // The key is made a string first, because adding a char to a literal would move a pointer
        // instead of joining text.
        console.writeLineAt(row, 1, std::string(1, command.key) + ") " + std::string(command.label));
        row += spacing;
    }
}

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
        // "by. $" fills columns 53 to 57, so the amount starts right after it.
        console.writeLineAt(21, 58, pictureText(Picture::Amount, reconciliation.difference));
        return;
    }
}

// Rows 22 and 23: how an account that is off would balance, what to look for, or why there is
// no verdict.
void drawBalanceHints(Console& console, const ItemTable& items)
{
    constexpr int FirstRow = 22;
    int row = FirstRow;
    for (const std::string& hint : balanceHintRows(items, storedTotals(items))) {
        if (!hint.empty())
            console.writeLineAt(row, 1, hint);
        // An empty hint still uses up its row, so the one after it keeps its place.
        ++row;
    }
}

} // namespace

void drawMainScreen(Console& console, const Workspace& workspace, MenuTable menu, std::string_view status)
{
    startScreen(console, workspace.colours);
    console.useColourRole(ColourRole::Highlighted);
    writeCentred(console, 1, Title);
    writeCentred(console, 3, Subtitle);
    // Must follow the titles, or the menu and the summary would be highlighted too.
    console.useColourRole(ColourRole::Normal);

    drawMenuLines(console, menu);

    const Reconciliation reconciliation = reconcile(workspace.items);
    console.writeLineAt(20, 1, "Adjusted balance per bank statement: $");
    // Both labels are padded to put their $ in column 38, so the two amounts line up from column
    // 40.
    console.writeLineAt(20, 40, pictureText(Picture::Amount, reconciliation.adjustedBankBalance));
    console.writeLineAt(21, 1, "Adjusted checkbook balance:          $");
    console.writeLineAt(21, 40, pictureText(Picture::Amount, reconciliation.adjustedCheckbookBalance));
    drawVerdict(console, reconciliation);
    drawBalanceHints(console, workspace.items);
    drawStatusLine(console, status);
    // Comes last, because the writes before it move the cursor.
    console.placeCursor(22, 1);
}

void drawMainScreen(const AppState& state)
{
    // The file status is worked out only when there is no outcome to show, which spares the
    // comparison behind unsaved(). The string is kept in a local because the drawing receives just
    // a view of it.
    const std::string status =
        state.outcome().empty() ? fileStatus(state.fileInUseName().shown(), state.unsaved()) : state.outcome();
    drawMainScreen(state.console(), state.figures(), state.menu(), status);
}

void runMenuCommand(AppState& state, const MenuCommand& command)
{
    state.forgetOutcome();
    try {
        // Selected before the run, so that a failure inside the run already meets it. A command
        // without a recovery leaves the earlier one in force.
        if (command.recovery)
            state.selectRecovery(*command.recovery);
        command.run(state);
    } catch (const Failure& failure) {
        answerFailure(state, command, failure);
    }
    // Reached after an answered failure as well, so the recovery screen gives way to the home
    // screen.
    if (!state.exitStatus())
        drawMainScreen(state);
}

void runMainMenu(AppState& state)
{
    const MenuTable menu = state.menu();
    std::vector<KeyLine> keys;
    // The loop variable must stay a reference: the key's view points at the char inside the table
    // row, and would dangle if it pointed into a copy.
    for (const MenuCommand& command : menu)
        keys.push_back({std::string_view(&command.key, 1), command.help});
    const ScreenPlace mainMenu{"The main menu", keys};
    while (!state.exitStatus()) {
        const Key key = state.console().waitKey(mainMenu);
        const auto command =
            std::find_if(menu.begin(), menu.end(), [&](const MenuCommand& c) { return c.menuKey() == key; });
        // A key that matches no command leaves the screen as it is and the loop waits again.
        if (command != menu.end())
            runMenuCommand(state, *command);
    }
}
