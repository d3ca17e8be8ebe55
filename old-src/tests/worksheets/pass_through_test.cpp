/*
 * Runs the worksheets on scripted keys and checks that a field passed without typing keeps its
 * stored value, even one the screen cannot show whole, while a field typed into stores what its
 * cells show. Each test fills the table and queues its whole key script before the run, because
 * the run reads its keys from that queue. The bank tests take both their input and their expected
 * values from fillBankSide.
 */
#include "support/headless_console.h"
#include "worksheets/bank_worksheet.h"
#include "worksheets/checkbook_worksheet.h"
#include "worksheet_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The digits run in order, so a cut or overwritten text shows at which position it changed.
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
    // The leading spaces here and the double space in slot 48 would reveal any trimming of a
    // passed text.
    items[3] = {"  lead", 0.005};
    items[7] = {Thirty, 12.345};
    items[48] = {"A  B", 999999.999};
}

void expectBankSideAsFilled(const Workspace& workspace)
{
    Workspace filled;
    fillBankSide(filled);
    EXPECT_EQ(workspace.statementDate, filled.statementDate);
    EXPECT_EQ(workspace.accountName, filled.accountName);
    for (int slot = 1; slot <= 48; ++slot) {
        // This slot holds a computed total, not an entered value, so it is left out of the
        // comparison.
        if (slot != Slot::TotalDeposits) {
            EXPECT_EQ(workspace.items[slot], filled.items[slot]) << "slot " << slot;
        }
    }
}

TEST(PassingFields, LeavesEveryBankValueAsItWas)
{
    HeadlessApp app;
    fillBankSide(app.workspace());
    openBankWorksheet(app.keyboard);
    app.keyboard.type("I");
    // Slot 1 has an amount alone; the 46 items in slots 2 to 5 and 7 to 48 have a text and an
    // amount: 1 + 2 * 46 = 93.
    passFields(app.keyboard, 93);
    app.keyboard.add(std::string(keys::Esc));

    runBankWorksheet(app.context);

    expectBankSideAsFilled(app.workspace());
    // A key left over would mean that the worksheet ended before its script did.
    EXPECT_EQ(app.keyboard.remaining(), 0U);
}

TEST(PassingFields, LeavesAnItemChosenInEditModeAsItWas)
{
    HeadlessApp app;
    fillBankSide(app.workspace());
    openBankWorksheet(app.keyboard);
    app.keyboard.type("E2\r");
    passFields(app.keyboard, 2);
    app.keyboard.add(std::string(keys::Esc));

    runBankWorksheet(app.context);

    expectBankSideAsFilled(app.workspace());
}

TEST(PassingFields, LeavesEveryCheckbookValueAsItWas)
{
    HeadlessApp app;
    ItemTable& items = app.items();
    items[51].amount = 1234567.891;
    items[52] = {Thirty + Thirty, 0.125};
    items[63] = {"x", 1000000};
    // This has to be a copy taken before the run, since items refers to the live table that the
    // worksheet works on.
    const ItemTable before = items;
    app.keyboard.type("I");
    // One amount for slot 51, then text and amount for the 12 items in slots 52 to 63: 1 + 2 * 12
    // = 25.
    passFields(app.keyboard, 25);

    runCheckbookWorksheet(app.context);

    for (int slot = 51; slot <= 63; ++slot)
        EXPECT_EQ(items[slot], before[slot]) << "slot " << slot;
}

TEST(PassingFields, TypingStoresWhatTheFieldShows)
{
    HeadlessApp app;
    fillBankSide(app.workspace());
    openBankWorksheet(app.keyboard);
    app.keyboard.type("E2\r");
    app.keyboard.type("X\r"); // overwrites the first character of the text
    app.keyboard.type("5\r"); // the cells show "%1234567.8"
    app.keyboard.add(std::string(keys::Esc));

    runBankWorksheet(app.context);

    // The field shows 21 of the 30 characters, and typing into it stores those 21 with the first
    // replaced.
    EXPECT_EQ(app.items()[2].text, "X23456789012345678901");
    // The 5 replaces the leading 1, not the % sign, and the decimals that were not shown are lost:
    // 1234567.891 becomes 5234567.8.
    EXPECT_EQ(app.items()[2].amount, 5234567.8);
}

TEST(PassingFields, RetypingTheSameFigureStoresIt)
{
    HeadlessApp app;
    fillBankSide(app.workspace());
    openBankWorksheet(app.keyboard);
    app.keyboard.type("E3\r");
    // Return alone passes the text field, which keeps its leading spaces.
    app.keyboard.type("\r");
    app.keyboard.type("0\r"); // the cells show "0.01" for 0.005: its first digit typed again
    app.keyboard.add(std::string(keys::Esc));

    runBankWorksheet(app.context);

    EXPECT_EQ(app.items()[3].text, "  lead");
    // The cells look the same after the 0 is typed, but typing counts as a change, so the 0.005
    // behind them gives way to 0.01.
    EXPECT_EQ(app.items()[3].amount, 0.01);
}

} // namespace
