#include "support/headless_app.h"
#include "worksheet_keys.h"
#include "worksheets/bank_worksheet.h"
#include "worksheets/checkbook_worksheet.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

const std::string Thirty = "123456789012345678901234567890";

// Values that the fields cannot show whole: texts longer than their fields, amounts beyond the
// picture or with more than two decimals.
void fillBankSide(Workspace& workspace)
{
    workspace.statementDate = Thirty + "-date";
    workspace.accountName = Thirty + "-account-name";
    ItemTable& items = workspace.items;
    items[1].amount = 123456.78;
    items[2] = {Thirty, 1234567.891};
    items[3] = {"  lead", 0.005};
    items[7] = {Thirty, 12.345};
    items[48] = {"A  B", 999999.999};
}

// Slots 51, 52 and 63 hold values their fields cannot show whole either.
void fillCheckbookSide(Workspace& workspace)
{
    ItemTable& items = workspace.items;
    items[51].amount = 1234567.891;
    items[52] = {Thirty + Thirty, 0.125};
    items[63] = {"x", 1000000};
}

// Passing fields with Enter stores nothing: every value stays as it was, however the fields
// shortened it.
TEST(PassingFields, LeavesEveryValueAsItWas)
{
    struct Case {
        const char* name;
        void (*fill)(Workspace&);
        void (*run)(Console&, Workspace&);
        void (*press)(ScriptedKeyboard&);
        int firstSlot;
        int lastSlot;
    };
    const Case cases[] = {
        {"every bank field in input mode", fillBankSide, runBankWorksheet,
         [](ScriptedKeyboard& keyboard) {
             openBankWorksheet(keyboard);
             keyboard.type("I");
             passFields(keyboard, 93);
             keyboard.add(Key::Esc);
         },
         1, 48},
        {"a bank item chosen in edit mode", fillBankSide, runBankWorksheet,
         [](ScriptedKeyboard& keyboard) {
             openBankWorksheet(keyboard);
             keyboard.type("E2\r");
             passFields(keyboard, 2);
             keyboard.add(Key::Esc);
         },
         1, 48},
        {"every checkbook field in input mode", fillCheckbookSide, runCheckbookWorksheet,
         [](ScriptedKeyboard& keyboard) {
             keyboard.type("I");
             passFields(keyboard, 25);
         },
         51, 63},
    };
    for (const Case& test : cases) {
        HeadlessApp app;
        test.fill(app.workspace());
        test.press(app.keyboard);

        test.run(app.console, app.workspace());

        Workspace filled;
        test.fill(filled);
        const Workspace& workspace = app.workspace();
        EXPECT_EQ(workspace.statementDate, filled.statementDate) << test.name;
        EXPECT_EQ(workspace.accountName, filled.accountName) << test.name;
        for (int slot = test.firstSlot; slot <= test.lastSlot; ++slot) {
            if (slot != Slot::TotalDeposits) {
                EXPECT_EQ(workspace.items[slot], filled.items[slot]) << test.name << ", slot " << slot;
            }
        }
        EXPECT_EQ(app.keyboard.remaining(), 0U) << test.name;
    }
}

// Typing into a field once its selection has ended stores what the field's cells show, even
// where that is the value it held shortened or rounded; typing over the selection replaces it.
TEST(PassingFields, TypingStoresWhatTheFieldShows)
{
    struct Case {
        const char* name;
        const char* item;
        const char* text; // "": the field is passed
        const char* amount;
        bool homeFirst; // Home ends the selection before the field's typing
        int slot;
        ItemSlot stored;
    };
    const Case cases[] = {
        // "X" overwrites the first character of the text; the amount's cells show "%1234567.8".
        {"a typed character in each field", "2", "X", "5", true, 2, {"X23456789012345678901", 5234567.8}},
        // The cells show "0.01" for 0.005: its first digit typed again.
        {"the same figure retyped", "3", "", "0", true, 3, {"  lead", 0.01}},
        {"a typed character over each selection", "2", "X", "5", false, 2, {"X", 5}},
    };
    for (const Case& test : cases) {
        HeadlessApp app;
        fillBankSide(app.workspace());
        openBankWorksheet(app.keyboard);
        app.keyboard.type("E" + std::string(test.item) + "\r");
        for (const std::string_view typed : {test.text, test.amount}) {
            if (test.homeFirst && !typed.empty())
                app.keyboard.add(Key::Home);
            app.keyboard.type(typed);
            pressEnter(app.keyboard);
        }
        app.keyboard.add(Key::Esc);

        app.runCommand(runBankWorksheet);

        EXPECT_EQ(app.items()[test.slot].text, test.stored.text) << test.name;
        EXPECT_EQ(app.items()[test.slot].amount, test.stored.amount) << test.name;
    }
}

} // namespace
