#include "numbers/number_text.h"
#include "support/headless_app.h"
#include "worksheet_keys.h"
#include "worksheets/bank_worksheet.h"
#include "worksheets/checkbook_worksheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ChainItem {
    int item;
    int slot;
    bool hasText;
};

// Items in the order Input mode walks them.
std::vector<ChainItem> bankChain()
{
    std::vector<ChainItem> chain{{1, 1, false}};
    for (int item = 2; item <= 47; ++item)
        chain.push_back({item, item <= 5 ? item : item + 1, true});
    return chain;
}

std::vector<ChainItem> checkbookChain()
{
    std::vector<ChainItem> chain{{1, 51, false}};
    for (int item = 2; item <= 13; ++item)
        chain.push_back({item, item + 50, true});
    return chain;
}

// Types "T<item>" into every text field and "<item>.25" into every amount field.
int typeWholeChain(ScriptedKeyboard& keyboard, const std::vector<ChainItem>& chain)
{
    int fields = 0;
    for (const ChainItem& entry : chain) {
        if (entry.hasText) {
            retypeField(keyboard, "T" + std::to_string(entry.item));
            ++fields;
        }
        retypeField(keyboard, std::to_string(entry.item) + ".25");
        ++fields;
    }
    return fields;
}

void expectChainStored(const ItemTable& items, const std::vector<ChainItem>& chain)
{
    for (const ChainItem& entry : chain) {
        SCOPED_TRACE(testing::Message() << "item " << entry.item);
        EXPECT_EQ(items[entry.slot].text, entry.hasText ? "T" + std::to_string(entry.item) : "");
        EXPECT_EQ(items[entry.slot].amount, entry.item + 0.25);
    }
}

TEST(InputChain, BankWalksAllNinetyThreeFieldsThenPromptsAgain)
{
    HeadlessApp app;
    openBankWorksheet(app.keyboard);
    app.keyboard.type("i");
    EXPECT_EQ(typeWholeChain(app.keyboard, bankChain()), 93);
    app.keyboard.add(Key::Esc); // answers the prompt that comes back

    app.runCommand(runBankWorksheet);

    expectChainStored(app.items(), bankChain());
    EXPECT_EQ(app.items()[Slot::TotalDeposits].amount, 15); // the worksheet was drawn after the chain
    EXPECT_EQ(app.keyboard.remaining(), 0U);
}

TEST(InputChain, BankPromptReturnsAfterTheLastField)
{
    HeadlessApp app;
    openBankWorksheet(app.keyboard);
    app.keyboard.type("I");
    passFields(app.keyboard, 93);
    EXPECT_THROW(app.runCommand(runBankWorksheet), KeyScriptExhausted);
    EXPECT_EQ(trimmedRow(app.console.screen(), 2), "Edit data or Input data. Press E, I or the Esc key");
}

TEST(InputChain, CheckbookWalksAllTwentyFiveFieldsThenLeavesWithTheNewBalanceOnTheMainScreen)
{
    HeadlessApp app;
    app.keyboard.type("I");
    EXPECT_EQ(typeWholeChain(app.keyboard, checkbookChain()), 25);

    app.runCommand(runCheckbookWorksheet);

    expectChainStored(app.items(), checkbookChain());
    // 1.25 + (2.25 + ... + 7.25) - (8.25 + ... + 13.25)
    EXPECT_EQ(app.items()[Slot::AdjustedCheckbookBalance].amount, -34.75);
    const Screen& screen = app.console.screen();
    EXPECT_TRUE(trimmedRow(screen, 1).ends_with("TALLORANDIVEX"));
    EXPECT_EQ(screenText(screen, 21, 40, 9), "   -34.75");
    EXPECT_EQ(app.keyboard.remaining(), 0U);
}

// Down and Tab confirm a field and go on, Up and Shift-Tab confirm it and go back (from the first
// field only a beep); Esc ends the walk, the fields confirmed before it keeping their values.
TEST(InputChain, ArrowsAndTabMoveThroughTheWalkAndEscEndsIt)
{
    HeadlessApp app;
    openBankWorksheet(app.keyboard);
    app.keyboard.type("I");
    app.keyboard.add(Key::Up); // the first field: a beep
    app.keyboard.type("1\t");  // item 1's amount, then item 2's text
    app.keyboard.type("T");
    app.keyboard.add(Key::Down); // item 2's amount
    app.keyboard.type("2");
    app.keyboard.add(Key::Up);      // back to item 2's text
    app.keyboard.add(Key::BackTab); // back to item 1's amount
    app.keyboard.type("9\r");       // item 2's text again
    app.keyboard.type("X");
    app.keyboard.add(Key::Esc);

    EXPECT_THROW(app.runCommand(runBankWorksheet), KeyScriptExhausted);

    EXPECT_EQ(app.items()[1].amount, 9);
    EXPECT_EQ(app.items()[2], (ItemSlot{"T", 2}));
    EXPECT_EQ(app.display.beeps, 1);
    EXPECT_EQ(trimmedRow(app.console.screen(), 2), "Edit data or Input data. Press E, I or the Esc key");
}

TEST(InputChain, CheckbookEscAtThePromptLeavesForTheMainScreen)
{
    HeadlessApp app;
    app.items()[51].amount = 1000;
    app.items()[58].amount = 30;
    app.keyboard.type("x");
    app.keyboard.add(Key::Down);
    app.keyboard.add(Key::Esc);

    app.runCommand(runCheckbookWorksheet);

    EXPECT_EQ(screenText(app.console.screen(), 21, 40, 9), "   970.00");
    EXPECT_EQ(app.keyboard.remaining(), 0U);
}

// The totals and the adjusted balance are drawn again as each amount of the walk is confirmed:
// a statement balance of 500 and deposits of 10, 20 and 30, each total read just after its
// amount, the cursor already in the field that follows.
TEST(InputChain, BankTotalsFollowEachDepositConfirmed)
{
    const std::vector<std::string> totals = {"    10.00", "    30.00", "    60.00"};
    const std::vector<std::string> adjusted = {"   510.00", "   530.00", "   560.00"};
    for (std::size_t deposits = 1; deposits <= totals.size(); ++deposits) {
        SCOPED_TRACE(testing::Message() << deposits << " deposits");
        HeadlessApp app;
        openBankWorksheet(app.keyboard);
        app.keyboard.type("I");
        retypeField(app.keyboard, "500");
        for (std::size_t deposit = 1; deposit <= deposits; ++deposit) {
            pressEnter(app.keyboard); // its text
            retypeField(app.keyboard, std::to_string(10 * deposit));
        }
        EXPECT_THROW(app.runCommand(runBankWorksheet), KeyScriptExhausted);

        const Screen& screen = app.console.screen();
        EXPECT_EQ(screenText(screen, 7, 1, 26), "Total deposits: $" + totals[deposits - 1]);
        EXPECT_EQ(screen.cell(7, 18).foreground, 15) << "highlighted";
        EXPECT_EQ(screenText(screen, 23, 70, 9), adjusted[deposits - 1]);
        EXPECT_EQ(screenText(screen, 7, 18, 9), pictureText(Picture::Amount, app.items()[Slot::TotalDeposits].amount));
    }
}

TEST(InputChain, BankTotalOutstandingAndCheckbookBalanceFollowEachAmount)
{
    {
        HeadlessApp app;
        app.items()[Slot::StatementBalance].amount = 500;
        openBankWorksheet(app.keyboard);
        app.keyboard.type("I");
        passFields(app.keyboard, 1 + 2 * 4 + 1); // the balance, the deposits, item 6's text
        retypeField(app.keyboard, "45.99");
        EXPECT_THROW(app.runCommand(runBankWorksheet), KeyScriptExhausted);
        EXPECT_EQ(screenText(app.console.screen(), 23, 40, 9), "    45.99");
        EXPECT_EQ(screenText(app.console.screen(), 23, 70, 9), "   454.01");
    }
    {
        HeadlessApp app;
        app.keyboard.type("I");
        retypeField(app.keyboard, "-100");
        pressEnter(app.keyboard); // item 2's text
        retypeField(app.keyboard, "2.5");
        EXPECT_THROW(app.runCommand(runCheckbookWorksheet), KeyScriptExhausted);
        EXPECT_EQ(screenText(app.console.screen(), 22, 1, 39), "Adjusted checkbook balance: $    -97.50");
        EXPECT_EQ(app.console.screen().cell(22, 31).foreground, 15) << "highlighted";
    }
}

} // namespace
