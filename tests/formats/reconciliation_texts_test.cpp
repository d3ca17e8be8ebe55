/*
 * Pins the wording of the reconciliation's verdicts and hints, down to the character. The first
 * tests give the text functions values made by hand: amounts, totals and single ways to balance.
 * The later ones build item tables, have their totals computed, and compare the hints in two
 * forms, two fixed rows and a full list. Both forms are made from the same table and totals, so
 * they must agree on the ways and their order.
 */
#include "formats/reconciliation_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = WayToBalance::Kind;

TEST(ReconciliationTexts, DollarsWithoutTheBlanksInsideThePicture)
{
    EXPECT_EQ(dollarsText(18.00), "$ 18.00");
    EXPECT_EQ(dollarsText(0.05), "$ 0.05");
    EXPECT_EQ(dollarsText(-12.5), "$ -12.50");
    EXPECT_EQ(dollarsText(999999.99), "$ 999999.99");
}

TEST(ReconciliationTexts, VerdictSentences)
{
    EXPECT_EQ(verdictSentence({1, 1, 0, Reconciliation::Verdict::InBalance}), "Your checking account is in balance.");
    EXPECT_EQ(verdictSentence({1, 19, 18, Reconciliation::Verdict::Off}), "Your checking account is off by $ 18.00.");
    // Without a verdict there is no sentence here, even with the sides 18.00 apart;
    // noVerdictSentence words that case.
    EXPECT_EQ(verdictSentence({0, 18, 18, Reconciliation::Verdict::None}), std::nullopt);
}

// Slots and printed numbers differ. Bank slots 1, 3 and 4 keep their number, while from slot 7 on
// the number is one less, so slot 8 is bank item 7. Checkbook items count from slot 51, so slot 54
// is checkbook item 4.
TEST(ReconciliationTexts, EachWayNamesItsItemAsTheWorksheetNumbersIt)
{
    ItemTable items;
    // The texts of slots 1 and 51 must stay out of the sentences, which name these two by number
    // and amount alone.
    items[1] = {"never shown", 1000.00};
    items[3] = {"06/28", 50.00};
    items[7] = {"1041", 86.15};
    items[8] = {"1042", 412.00};
    items[10] = {"", 30.00};
    items[51] = {"never shown", 931.85};
    items[54] = {"", 12.00};
    items[60] = {"Bank fee", 7.50};
    struct Case {
        WayToBalance way;
        const char* text;
    };
    // A way holds its kind, the slot, a second slot for pairs (otherwise 0), and the amount to
    // read instead when digits are swapped or the decimal point has slid. Slots 4, 55 and 59 are
    // left unset on purpose of the table above: an item without text or amount still shows as $
    // 0.00.
    const Case cases[] = {
        {{Kind::LeftOut, 8}, "Without bank item 7 (1042, $ 412.00) it would balance."},
        {{Kind::LeftOut, 10}, "Without bank item 9 ($ 30.00) it would balance."},
        {{Kind::OppositeSection, 54},
         "With checkbook item 4 ($ 12.00) as a deduction, not an addition, it would balance."},
        {{Kind::OppositeSection, 60},
         "With checkbook item 10 (Bank fee, $ 7.50) as an addition, not a deduction, it would balance."},
        {{Kind::OppositeSection, 3},
         "With bank item 3 (06/28, $ 50.00) as an outstanding check, not a deposit, it would balance."},
        {{Kind::OppositeSection, 10},
         "With bank item 9 ($ 30.00) as a deposit, not an outstanding check, it would balance."},
        {{Kind::DigitsSwapped, 7, 0, 68.15}, "With bank item 6 (1041) as $ 68.15, not $ 86.15, it would balance."},
        {{Kind::DecimalSlid, 8, 0, 41.20}, "With bank item 7 (1042) as $ 41.20, not $ 412.00, it would balance."},
        {{Kind::DigitsSwapped, 51, 0, 913.85}, "With checkbook item 1 as $ 913.85, not $ 931.85, it would balance."},
        {{Kind::DecimalSlid, 1, 0, 100.00}, "With bank item 1 as $ 100.00, not $ 1000.00, it would balance."},
        {{Kind::TwoLeftOut, 8, 10}, "Without bank items 7 (1042, $ 412.00) and 9 ($ 30.00) it would balance."},
        {{Kind::TwoLeftOut, 3, 4}, "Without bank items 3 (06/28, $ 50.00) and 4 ($ 0.00) it would balance."},
        {{Kind::TwoLeftOut, 54, 55}, "Without checkbook items 4 ($ 12.00) and 5 ($ 0.00) it would balance."},
        {{Kind::TwoLeftOut, 59, 60}, "Without checkbook items 9 ($ 0.00) and 10 (Bank fee, $ 7.50) it would balance."},
    };
    // The width of 100 keeps the shortening out of this test: the sentence on checkbook item 10 as
    // an addition takes 92 characters, more than a row of 80.
    for (const Case& c : cases)
        EXPECT_EQ(wayToBalanceText(c.way, items, 100), c.text);
}

// Expected texts fill the row exactly where a text is cut. Leaving out slot 52 takes 55 characters
// without its text, so 25 of the text's 40 remain, "Transfer from the savings", and the sentence
// ends at 80. For slot 52 in the opposite section even the sentence without text takes 83, so "not
// an addition" goes first and the text then gets the 12 characters left over.
TEST(ReconciliationTexts, ASentenceLongerThanARowShortensTheItemsTextFirst)
{
    ItemTable items;
    items[7] = {"1234567890", 86.15};
    items[52] = {"Transfer from the savings account at 3rd", 250.00}; // as long as a text is typed
    items[53] = {"", 250.00};
    items[58] = {"Transfer to the savings account at 3rd", 0.50};
    items[59] = {"Returned check", 25.00};
    items[60] = {"Service charge for May and for June", 12.00};
    struct Case {
        WayToBalance way;
        const char* text;
    };
    const Case cases[] = {
        {{Kind::LeftOut, 52}, "Without checkbook item 2 (Transfer from the savings, $ 250.00) it would balance."},
        {{Kind::DigitsSwapped, 58, 0, 0.05},
         "With checkbook item 8 (Transfer to the) as $ 0.05, not $ 0.50, it would balance."},
        {{Kind::LeftOut, 7}, "Without bank item 6 (1234567890, $ 86.15) it would balance."},
        // These take more than a row without any text: what the item is goes.
        {{Kind::OppositeSection, 52},
         "With checkbook item 2 (Transfer fro, $ 250.00) as a deduction, it would balance."},
        {{Kind::OppositeSection, 53}, "With checkbook item 3 ($ 250.00) as a deduction, it would balance."},
        {{Kind::OppositeSection, 7}, "With bank item 6 (1234567890, $ 86.15) as a deposit, it would balance."},
        // Two texts: the longer is shortened first, then both in turn.
        {{Kind::TwoLeftOut, 59, 60},
         "Without checkbook items 9 (Ret, $ 25.00) and 10 (Ser, $ 12.00) it would balance."},
    };
    for (const Case& c : cases) {
        // Called without a width, which must then come out as a row of 80.
        const std::string shown = wayToBalanceText(c.way, items);
        EXPECT_EQ(shown, c.text);
        EXPECT_LE(shown.size(), 80u) << shown;
    }
    // The sentence takes 74 characters without its two texts. A width of 102 leaves 28, so
    // "Returned check" stays whole at 14 and the other text is cut from 35 to 14. At 80, in the
    // case above, 6 are left and each text gets 3.
    EXPECT_EQ(wayToBalanceText({Kind::TwoLeftOut, 59, 60}, items, 102),
              "Without checkbook items 9 (Returned check, $ 25.00) and 10 (Service charge, $ 12.00) it would balance.")
        << "the longer text alone while it is the longer";
}

TEST(ReconciliationTexts, WhatToLookForBySideThatIsHigher)
{
    // The sign is that of the statement side minus the checkbook side: positive means the
    // statement is higher, as with an outstanding check not yet listed.
    EXPECT_EQ(lookForLines(12.00),
              (std::array<std::string, 2>{"Look for $ 12.00 missing: a check not yet on the statement,",
                                          "or a credit on the statement not added to the checkbook."}));
    EXPECT_EQ(lookForLines(-12.00),
              (std::array<std::string, 2>{"Look for $ 12.00 missing: a deposit not yet on the statement,",
                                          "or a charge on the statement not deducted in the checkbook."}));
    EXPECT_EQ(moreWaysLine(7), "And 7 more ways it would balance: the report lists them.");
    // The difference is given as a magnitude: from -941.88 up to 3611.13 is 4553.01.
    EXPECT_EQ(noVerdictSentence({-941.88, 3611.13, 4553.01, Reconciliation::Verdict::None}),
              "No verdict: a balance is $ 0.00 or below. The sides differ by $ 4553.01.");
    // A difference of 0.004 would print as $ 0.00, so the sentence says the sides agree.
    EXPECT_EQ(noVerdictSentence({-5, -5.004, 0.004, Reconciliation::Verdict::None}),
              "No verdict: a balance is $ 0.00 or below. The sides agree.");
}

struct TypedItem {
    int slot;
    double amount;
};

// Fills in amounts without texts, then computes the totals, which the hints later take from the
// table through storedTotals. The adjusted checkbook balance comes last, after the deposits and
// outstanding checks. A slot given twice keeps its last amount.
ItemTable typed(std::initializer_list<TypedItem> typedItems)
{
    ItemTable items;
    for (const TypedItem& item : typedItems)
        items[item.slot].amount = item.amount;
    recomputeTotalDeposits(items);
    recomputeTotalOutstanding(items);
    recomputeAdjustedCheckbookBalance(items);
    return items;
}

// Off by 50.00, which nine ways would mend: a check and an addition of 50.00 left out, each of
// three checks of 25.00 as a deposit, and four pairs of checks.
ItemTable offByNineWays()
{
    // The checks add up to 175.00, so the statement side is 825.00, against 825.00 + 50.00 =
    // 875.00 in the checkbook.
    return typed({{1, 1000.00},
                  {7, 50.00},
                  {8, 25.00},
                  {9, 20.00},
                  {10, 30.00},
                  {11, 25.00},
                  {12, 25.00},
                  {51, 825.00},
                  {52, 50.00}});
}

// The rows are always two, with an empty string for one not needed, while the list has no padding.
// Sides that agree above zero, and a table all at zero, give no hint.
TEST(ReconciliationTexts, HintsInTwoRowsAndInFull)
{
    struct Case {
        const char* name;
        ItemTable items;
        std::array<std::string, 2> rows;
        std::vector<std::string> lines;
    };
    const std::string bankItem6 = "Without bank item 6 ($ 50.00) it would balance.";
    const std::string checkbookItem2 = "Without checkbook item 2 ($ 50.00) it would balance.";
    const std::string noVerdict = "No verdict: a balance is $ 0.00 or below. The sides differ by $ 4553.01.";
    // Leaves 3657.12 - 45.99 = 3611.13, the checkbook balance of that case. The point slides two
    // places here, not one.
    const std::string slid = "With bank item 6 as $ 45.99, not $ 4599.00, it would balance.";
    const Case cases[] = {
        {"in balance", typed({{1, 100.00}, {51, 100.00}}), {}, {}},
        {"all at zero", typed({}), {}, {}},
        {"off, one way", typed({{1, 1000.00}, {7, 50.00}, {51, 1000.00}}), {bankItem6, ""}, {bankItem6}},
        {"off, two ways",
         typed({{1, 1000.00}, {7, 50.00}, {51, 950.00}, {52, 50.00}}),
         {bankItem6, checkbookItem2},
         {bankItem6, checkbookItem2}},
        {"off, an unrecorded charge: the checkbook side is higher",
         typed({{1, 988.00}, {51, 1000.00}}),
         lookForLines(-12.00),
         {lookForLines(-12.00)[0], lookForLines(-12.00)[1]}},
        {"no verdict, one way",
         typed({{1, 3657.12}, {7, 4599.00}, {51, 3611.13}}),
         {noVerdict, slid},
         {noVerdict, slid}},
        {"no verdict, no way",
         typed({{1, 0.00}, {7, 5.00}, {51, 100.00}}),
         {"No verdict: a balance is $ 0.00 or below. The sides differ by $ 105.00.", ""},
         {"No verdict: a balance is $ 0.00 or below. The sides differ by $ 105.00."}},
        {"no verdict, the sides agree",
         typed({{1, -5.00}, {51, -5.00}}),
         {"No verdict: a balance is $ 0.00 or below. The sides agree.", ""},
         {"No verdict: a balance is $ 0.00 or below. The sides agree."}},
    };
    for (const Case& c : cases) {
        const ReconciliationTotals totals = storedTotals(c.items);
        EXPECT_EQ(balanceHintRows(c.items, totals), c.rows) << c.name;
        EXPECT_EQ(balanceHintLines(c.items, totals), c.lines) << c.name;
    }

    const ItemTable nine = offByNineWays();
    const std::vector<std::string> lines = balanceHintLines(nine, storedTotals(nine));
    ASSERT_EQ(lines.size(), 9u);
    // With more than two ways the second row counts the rest instead of showing the second way: 9
    // less the one shown is 8.
    EXPECT_EQ(balanceHintRows(nine, storedTotals(nine)),
              (std::array<std::string, 2>{lines[0], "And 8 more ways it would balance: the report lists them."}));
    // Pairs follow their slots. The four are slots 8 and 11, 8 and 12, 9 and 10, 11 and 12, so the
    // last two entries are bank items 8 with 9 and 10 with 11.
    EXPECT_EQ(lines[7], "Without bank items 8 ($ 20.00) and 9 ($ 30.00) it would balance.");
    EXPECT_EQ(lines.back(), "Without bank items 10 ($ 25.00) and 11 ($ 25.00) it would balance.");
}

} // namespace
