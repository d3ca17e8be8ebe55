#include "formats/reconciliation_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
    EXPECT_EQ(verdictSentence({0, 18, 18, Reconciliation::Verdict::None}), std::nullopt);
}

TEST(ReconciliationTexts, EachWayNamesItsItemAsTheWorksheetNumbersIt)
{
    ItemTable items;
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
        {{Kind::TwoChecksCleared, 9, 13}, "Without bank items 8 and 12 it would balance."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wayToBalanceText(c.way, items, 100), c.text);
}

TEST(ReconciliationTexts, ASentenceLongerThanARowShortensTheItemsTextFirst)
{
    ItemTable items;
    items[7] = {"1234567890", 86.15};
    items[52] = {"Transfer from the savings account at 3rd", 250.00}; // as long as a text is typed
    items[53] = {"", 250.00};
    items[58] = {"Transfer to the savings account at 3rd", 0.50};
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
    };
    for (const Case& c : cases) {
        const std::string shown = wayToBalanceText(c.way, items);
        EXPECT_EQ(shown, c.text);
        EXPECT_LE(shown.size(), 80u) << shown;
    }
}

} // namespace
