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

} // namespace
