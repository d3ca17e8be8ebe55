/*
 * Types a scripted series of keys into one amount field and checks both the value stored and the
 * number of keys refused with a beep. Each table row is one case: the whole script is queued
 * first, then the worksheet runs to its end, and only then are the slot, the beeps and the
 * leftover keys examined. The same test body serves the bank and the checkbook worksheet.
 */
#include "support/headless_app.h"
#include "worksheet_keys.h"
#include "worksheets/bank_worksheet.h"
#include "worksheets/checkbook_worksheet.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// An amount typed into one item's field in Edit mode, and what is stored.
struct AmountCase {
    const char* name;
    bool bank;     // else the checkbook
    int item;      // the item chosen in Edit mode
    int slot;      // where its amount is held
    bool hasText;  // its text field comes first and is passed
    double before; // the amount it holds when the worksheet opens
    std::vector<Key> keys;
    double stored;
    int beeps; // the keys refused
};

// GoogleTest finds this overload by argument-dependent lookup and shows the name instead of the
// raw bytes of the struct.
void PrintTo(const AmountCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<Key> typed(std::string_view text)
{
    std::vector<Key> keys;
    for (const char c : text)
        keys.push_back(Key::character(static_cast<unsigned char>(c)));
    return keys;
}

std::vector<Key> operator+(std::vector<Key> keys, const std::vector<Key>& more)
{
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// A refused key is dropped and typing goes on: in "8.6.15" the second point beeps, the 1 still
// fits as second decimal, and the 5 beeps as a third, leaving 8.61 and two beeps.
const AmountCase AmountCases[] = {
    {"OverdrawnStatementBalance", true, 1, 1, false, 0, typed("-150"), -150, 0},
    {"OverdrawnCheckbookBalance", false, 1, 51, false, 0, typed("-150"), -150, 0},
    {"NoMinusForADeposit", true, 2, 2, true, 0, typed("-150"), 150, 1},
    {"NoMinusForADeduction", false, 8, 58, true, 0, typed("-150"), 150, 1},
    {"MinusOnlyFirst", true, 1, 1, false, 0, typed("15-0"), 150, 1},
    {"SecondPointRefused", true, 1, 1, false, 0, typed("86..15"), 86.15, 1},
    {"PointAfterDecimalsRefused", false, 1, 51, false, 0, typed("8.6.15"), 8.61, 2},
    {"ThirdDecimalRefused", true, 6, 7, true, 0, typed("100.005"), 100, 1},
    {"ThirdDecimalInsertedRefused", false, 2, 52, true, 12.34,
     std::vector<Key>{Key::Home, Key::Right, Key::Right, Key::Right, Key::Insert} + typed("5"), 12.34, 1},
    {"NegativeDepositEditedAtItsEnd", true, 2, 2, true, -78, std::vector<Key>{Key::End, Key::Backspace} + typed("9"),
     -78.09, 0},
    {"NegativeDeductionTakesItsMinusBack", false, 8, 58, true, -78,
     std::vector<Key>{Key::Home, Key::Delete, Key::Insert} + typed("-"), -78, 0},
    {"NegativeBalanceReplaced", false, 1, 51, false, -78, typed("-5.5"), -5.5, 0},
};

class AmountTyping : public testing::TestWithParam<AmountCase> {};

TEST_P(AmountTyping, StoresWhatTheFieldTakesAndBeepsAtWhatItRefuses)
{
    const AmountCase& c = GetParam();
    HeadlessApp app;
    // Has to be set before the run, because the field opens with the amount the slot holds.
    app.items()[c.slot].amount = c.before;
    if (c.bank)
        openBankWorksheet(app.keyboard);
    app.keyboard.type("E" + std::to_string(c.item));
    pressEnter(app.keyboard);
    if (c.hasText)
        pressEnter(app.keyboard);
    for (const Key key : c.keys)
        app.keyboard.add(key);
    // Confirms the amount; the Esc after it answers the worksheet prompt that comes back and ends
    // the run.
    pressEnter(app.keyboard);
    app.keyboard.add(Key::Esc);

    app.runCommand(c.bank ? runBankWorksheet : runCheckbookWorksheet);

    EXPECT_EQ(app.items()[c.slot].amount, c.stored);
    EXPECT_EQ(app.display.beeps, c.beeps);
    // A leftover key would mean the worksheet was left before the script was through.
    EXPECT_EQ(app.keyboard.remaining(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Keys, AmountTyping, testing::ValuesIn(AmountCases),
                         [](const testing::TestParamInfo<AmountCase>& test) { return std::string(test.param.name); });

} // namespace
