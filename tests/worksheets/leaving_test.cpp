/*
 * Presses Esc at each stage of the two worksheets and checks where it leads and that the figures
 * are untouched. Each case queues its keys through a small function and names the place Esc should
 * return to. Every run starts from the same set of figures in a new app, and the workspace is
 * compared with a freshly built set afterwards.
 */
#include "support/headless_app.h"
#include "worksheet_keys.h"
#include "worksheets/bank_worksheet.h"
#include "worksheets/checkbook_worksheet.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

constexpr std::string_view WorksheetPrompt = "Edit data or Input data. Press E, I or the Esc key";

// Figures on both sides, their totals up to date, so that drawing a worksheet changes nothing.
Workspace figures()
{
    Workspace workspace;
    workspace.statementDate = "6/30/26";
    workspace.accountName = "Al";
    ItemTable& items = workspace.items;
    items[1].amount = 500;
    items[2] = {"Payroll", 120};
    items[7] = {"#101", 40};
    items[51].amount = 1000;
    items[52] = {"Interest", 2};
    items[58] = {"Fee", 5};
    // Gives total deposits of 120, an outstanding total of 40 and an adjusted checkbook balance of
    // 1000 + 2 - 5 = 997.
    recomputeTotalDeposits(items);
    recomputeTotalOutstanding(items);
    recomputeAdjustedCheckbookBalance(items);
    return workspace;
}

// Esc leaves wherever it is pressed with the figures as they were before the typing that came
// just before it: to the worksheet prompt, or to the main screen.
TEST(Leaving, EscLeavesEveryPlaceWithTheFiguresAsTheyWere)
{
    struct Case {
        const char* name;
        void (*run)(Console&, Workspace&);
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*press)(ScriptedKeyboard&); // the keys up to and with the Esc ("\x1b")
        bool toMainScreen;                // else back at the worksheet prompt
    };
    const Case cases[] = {
        {"the date field", runBankWorksheet, [](ScriptedKeyboard& keyboard) { keyboard.type("7/1\x1b"); }, true},
        {"the name field after a new date", runBankWorksheet,
         [](ScriptedKeyboard& keyboard) {
             // The new date is already confirmed when Esc comes in the name field, so this case
             // requires the date to go back to the old one too.
             retypeField(keyboard, "7/1/26");
             keyboard.type("Bo\x1b");
         },
         true},
        {"the bank item selector", runBankWorksheet,
         [](ScriptedKeyboard& keyboard) {
             openBankWorksheet(keyboard);
             keyboard.type("E4\x1b");
         },
         false},
        {"an item's text after E", runBankWorksheet,
         [](ScriptedKeyboard& keyboard) {
             openBankWorksheet(keyboard);
             keyboard.type("E2\rRent\x1b");
         },
         false},
        {"an item's amount after a new text", runBankWorksheet,
         [](ScriptedKeyboard& keyboard) {
             openBankWorksheet(keyboard);
             keyboard.type("E2\r");
             // The text is confirmed before Esc is pressed in the amount field; the item must keep
             // "Payroll" as well as 120, so text and amount are taken or dropped together.
             retypeField(keyboard, "Rent");
             keyboard.type("99\x1b");
         },
         false},
        {"the bank walk", runBankWorksheet,
         [](ScriptedKeyboard& keyboard) {
             openBankWorksheet(keyboard);
             // Enter passes the statement balance unchanged, so "Rent" is being typed into item
             // 2's text when Esc ends the walk.
             keyboard.type("I\rRent\x1b");
         },
         false},
        {"the checkbook item selector", runCheckbookWorksheet,
         [](ScriptedKeyboard& keyboard) { keyboard.type("E\x1b"); }, false},
        {"a checkbook amount after E", runCheckbookWorksheet,
         [](ScriptedKeyboard& keyboard) { keyboard.type("E1\r77\x1b"); }, false},
        {"the checkbook walk", runCheckbookWorksheet, [](ScriptedKeyboard& keyboard) { keyboard.type("I\rBank\x1b"); },
         true},
    };
    for (const Case& test : cases) {
        HeadlessApp app;
        app.workspace() = figures();
        test.press(app.keyboard);

        // The two outcomes end differently. A case that leaves for the main screen returns
        // normally, while one that falls back to the worksheet prompt waits there for a key, finds
        // the script used up and throws, with the prompt still on row 2 to be read.
        if (test.toMainScreen) {
            app.runCommand(test.run);
            EXPECT_TRUE(trimmedRow(app.console.screen(), 1).ends_with("TALLORANDIVEX")) << test.name;
        } else {
            EXPECT_THROW(test.run(app.console, app.workspace()), KeyScriptExhausted) << test.name;
            EXPECT_EQ(trimmedRow(app.console.screen(), 2), WorksheetPrompt) << test.name;
        }
        EXPECT_TRUE(sameFigures(app.workspace(), figures())) << test.name;
        // Shows that Esc was reached and consumed, and that nothing ended the run before it.
        EXPECT_EQ(app.keyboard.remaining(), 0U) << test.name;
    }
}

} // namespace
