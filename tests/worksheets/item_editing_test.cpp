/*
 * Checks Edit mode on both worksheets: which screen position each item's fields open at, which
 * slot receives what is typed, and how the item selector treats numbers it does not accept. Each
 * case carries a Side, which holds the command to run and tells whether the date and name
 * questions come first, so the test bodies are the same for bank and checkbook. Keys are queued
 * before the run; a script that stops short ends in KeyScriptExhausted and leaves the cursor in
 * the field under test.
 */
#include "numbers/number_reading.h"
#include "support/headless_app.h"
#include "worksheet_keys.h"
#include "worksheets/bank_worksheet.h"
#include "worksheets/checkbook_worksheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct Place {
    int row;
    int column;
    int width;
};

struct Side {
    void (*run)(Console&, Workspace&);
    bool asksDateAndName;
};

constexpr Side Bank{runBankWorksheet, true};
constexpr Side Checkbook{runCheckbookWorksheet, false};

// These slots are derived from the others when a worksheet is drawn, so they may change although
// nobody typed into them.
bool isComputed(int slot)
{
    return slot == Slot::TotalDeposits || slot == Slot::TotalOutstanding || slot == Slot::AdjustedCheckbookBalance;
}

// Brings a worksheet up and chooses an item in Edit mode.
void chooseItem(HeadlessApp& app, const Side& side, std::string_view item)
{
    // Without these keys the "E" would land in the date field instead of at the worksheet prompt.
    if (side.asksDateAndName)
        openBankWorksheet(app.keyboard);
    app.keyboard.type("E");
    app.keyboard.type(item);
    pressEnter(app.keyboard);
}

// Takes a whole Place for convenience of the callers, but compares only its row and column.
void expectCursorAt(const Screen& screen, const Place& place)
{
    EXPECT_EQ(screen.row(), place.row);
    EXPECT_EQ(screen.column(), place.column);
    EXPECT_TRUE(screen.cursorShown());
}

struct EditCase {
    const char* name;
    Side side;
    int item;
    int slot;
    // Empty for an item that has an amount only, as the opening balance of either worksheet.
    std::optional<Place> text;
    Place amount;
};

void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.name;
}

class ItemEditing : public testing::TestWithParam<EditCase> {};

TEST_P(ItemEditing, OpensEachFieldWhereItsValueIsDrawn)
{
    const EditCase& c = GetParam();
    const std::string item = std::to_string(c.item);
    {
        HeadlessApp app;
        chooseItem(app, c.side, item);
        EXPECT_THROW(c.side.run(app.console, app.workspace()), KeyScriptExhausted);
        // The first field to open is the text where the item has one, otherwise the amount.
        expectCursorAt(app.console.screen(), c.text.value_or(c.amount));
        EXPECT_EQ(trimmedRow(app.console.screen(), 2), "Enter item to edit:" + item);
    }
    // A second run with a fresh app, where one more Enter passes the text field and the keys run
    // out in the amount field.
    if (c.text) {
        HeadlessApp app;
        chooseItem(app, c.side, item);
        pressEnter(app.keyboard);
        EXPECT_THROW(c.side.run(app.console, app.workspace()), KeyScriptExhausted);
        expectCursorAt(app.console.screen(), c.amount);
    }
}

TEST_P(ItemEditing, StoresWhatFitsTheFieldsIntoTheItemsSlotOnly)
{
    const EditCase& c = GetParam();
    HeadlessApp app;
    chooseItem(app, c.side, std::to_string(c.item));
    // Longer than the widest text field, 40, just as the twelve nines below exceed the widest
    // amount field, 10, so every field overflows and only its width's worth is kept.
    if (c.text)
        retypeField(app.keyboard, std::string(45, 'x'));
    retypeField(app.keyboard, std::string(12, '9'));
    app.keyboard.add(Key::Esc);

    app.runCommand(c.side.run);

    const ItemTable& items = app.items();
    EXPECT_EQ(items[c.slot].text, c.text ? std::string(static_cast<std::size_t>(c.text->width), 'x') : "");
    // The expected amount is read from as many nines as the field is wide: a width of 9 gives
    // 999999999.
    EXPECT_EQ(items[c.slot].amount, numericValue(std::string(static_cast<std::size_t>(c.amount.width), '9')));
    for (int slot = 1; slot <= Slot::LastStored; ++slot) {
        // Every other slot must still be empty, which catches an item stored in its neighbour's
        // place. Computed slots are passed over, since the totals take in the new amount.
        if (slot != c.slot && !isComputed(slot)) {
            EXPECT_EQ(items[slot], ItemSlot{}) << "slot " << slot;
        }
    }
    EXPECT_TRUE(trimmedRow(app.console.screen(), 1).ends_with("TALLORANDIVEX"));
    EXPECT_EQ(app.keyboard.remaining(), 0U);
}

// The cases sit at the edges of the item ranges, where the mapping to slots changes: bank items up
// to 5 use the slot of the same number, those from 6 on the next one up (47 is in 48), and
// checkbook items lie 50 higher (13 is in 63).
INSTANTIATE_TEST_SUITE_P(
    BothWorksheets, ItemEditing,
    testing::Values(EditCase{"BankBalance", Bank, 1, 1, std::nullopt, {3, 38, 10}},
                    EditCase{"BankDeposit5", Bank, 5, 5, Place{6, 43, 21}, {6, 66, 10}},
                    EditCase{"BankOutstanding6", Bank, 6, 7, Place{9, 5, 10}, {9, 15, 9}},
                    EditCase{"BankOutstanding47", Bank, 47, 48, Place{22, 57, 10}, {22, 67, 9}},
                    EditCase{"CheckbookBalance", Checkbook, 1, 51, std::nullopt, {3, 34, 10}},
                    EditCase{"CheckbookAddition7", Checkbook, 7, 57, Place{11, 5, 40}, {11, 48, 10}},
                    EditCase{"CheckbookDeduction8", Checkbook, 8, 58, Place{14, 5, 40}, {14, 48, 9}},
                    EditCase{"CheckbookDeduction13", Checkbook, 13, 63, Place{19, 5, 40}, {19, 48, 9}}),
    [](const testing::TestParamInfo<EditCase>& test) { return std::string(test.param.name); });

struct RejectedItem {
    const char* name;
    Side side;
    const char* typed;
    // Used after the refusal, when item 1 is chosen to show that the selector still works.
    int firstSlot; // the slot of item 1
};

void PrintTo(const RejectedItem& c, std::ostream* out)
{
    *out << c.name;
}

class ItemSelector : public testing::TestWithParam<RejectedItem> {};

TEST_P(ItemSelector, AsksAgainWithAnEmptyFieldForANumberOutsideTheItems)
{
    const RejectedItem& c = GetParam();
    {
        HeadlessApp app;
        chooseItem(app, c.side, c.typed);
        EXPECT_THROW(c.side.run(app.console, app.workspace()), KeyScriptExhausted);
        EXPECT_EQ(trimmedRow(app.console.screen(), 2), "Enter item to edit:");
        // The label takes 19 columns, so the emptied field begins at column 20.
        expectCursorAt(app.console.screen(), {2, 20, 2});
    }
    HeadlessApp app;
    chooseItem(app, c.side, c.typed);
    // Answers the repeated question with item 1, which has no text field, so the 5 that follows
    // goes straight into its amount.
    app.keyboard.type("1\r");
    retypeField(app.keyboard, "5");
    app.keyboard.add(Key::Esc);
    app.runCommand(c.side.run);
    EXPECT_EQ(app.items()[c.firstSlot].amount, 5);
    EXPECT_EQ(app.keyboard.remaining(), 0U);
}

// Takes the numbers on either side of the valid ranges, 1 to 47 for the bank and 1 to 13 for the
// checkbook, and an empty entry.
INSTANTIATE_TEST_SUITE_P(BothWorksheets, ItemSelector,
                         testing::Values(RejectedItem{"BankZero", Bank, "0", 1}, RejectedItem{"Bank48", Bank, "48", 1},
                                         RejectedItem{"Bank99", Bank, "99", 1}, RejectedItem{"BankEmpty", Bank, "", 1},
                                         RejectedItem{"CheckbookZero", Checkbook, "0", 51},
                                         RejectedItem{"Checkbook14", Checkbook, "14", 51},
                                         RejectedItem{"CheckbookEmpty", Checkbook, "", 51}),
                         [](const testing::TestParamInfo<RejectedItem>& test) { return std::string(test.param.name); });

} // namespace
