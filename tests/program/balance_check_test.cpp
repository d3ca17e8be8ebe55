/*
 * Checks what is said about a workspace: plain lines from checkLines, one line of JSON from
 * checkJson and a status number from checkStatus. Two helpers build the workspaces in memory, and
 * the tests compare the results with full texts or with fields of the parsed JSON. The cases cover
 * either side being higher, an addition that should be a deduction, balances at or below zero, and
 * names with control bytes or invalid UTF-8.
 */
#include "program/balance_check.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Off by twice a checkbook addition of 12.00, whose text needs escaping in JSON.
Workspace offByAnAdditionOnTheWrongSide()
{
    Workspace workspace;
    workspace.accountName = "Pat \"the\" Example";
    // An escape sequence in place of a date, to see how a control byte from the workspace comes
    // out.
    workspace.statementDate = "\x1B[2J";
    workspace.items[Slot::StatementBalance].amount = 488.00;
    workspace.items[Slot::CheckbookBalance].amount = 500.00;
    // Slot 54 is reported as checkbook item 4. The checkbook side is 500 + 12 = 512 against 488,
    // off by 24; deducting the 12 instead gives 488. Unescaped, the backslash and r of the text
    // would read as a carriage return in JSON.
    workspace.items[54] = {"C:\\refund", 12.00};
    return workspace;
}

// With no other items set, the adjusted balances are the two arguments themselves.
Workspace withBalances(double statement, double checkbook)
{
    Workspace workspace;
    workspace.items[Slot::StatementBalance].amount = statement;
    workspace.items[Slot::CheckbookBalance].amount = checkbook;
    return workspace;
}

TEST(BalanceCheck, LinesAreTheRowsOfTheMainScreenAfterTheSideThatIsHigher)
{
    struct Case {
        Workspace workspace;
        const char* lines;
    };
    // The side that is higher decides which kinds of missing entry are suggested. A balance at or
    // below zero gives no verdict even when the sides agree, and two zero balances get no second
    // line at all.
    const Case cases[] = {
        {offByAnAdditionOnTheWrongSide(),
         "june.kif: off by $ 24.00 (the checkbook side is higher)\n"
         "With checkbook item 4 (C:\\refund, $ 12.00) as a deduction, it would balance.\n"},
        {withBalances(1018.00, 1000.00), "june.kif: off by $ 18.00 (the bank side is higher)\n"
                                         "Look for $ 18.00 missing: a check not yet on the statement,\n"
                                         "or a credit on the statement not added to the checkbook.\n"},
        {withBalances(1000.00, 1012.00), "june.kif: off by $ 12.00 (the checkbook side is higher)\n"
                                         "Look for $ 12.00 missing: a deposit not yet on the statement,\n"
                                         "or a charge on the statement not deducted in the checkbook.\n"},
        {withBalances(-50.00, 500.00), "june.kif: no verdict (both adjusted balances must be above zero)\n"
                                       "No verdict: a balance is $ 0.00 or below. The sides differ by $ 550.00.\n"},
        {withBalances(-50.00, -50.00), "june.kif: no verdict (both adjusted balances must be above zero)\n"
                                       "No verdict: a balance is $ 0.00 or below. The sides agree.\n"},
        {withBalances(0, 0), "june.kif: no verdict (both adjusted balances must be above zero)\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkLines("june.kif", c.workspace, NameSpelling::Utf8), c.lines);
        // Being off and having no verdict share status 3; a workspace in balance gives 0.
        EXPECT_EQ(checkStatus(c.workspace), 3);
    }
}

TEST(BalanceCheck, AFileNameHoldsNoControlByte)
{
    const Workspace inBalance = withBalances(5, 5);
    // The ESC and BEL bytes each become a question mark; sent raw to a terminal, this sequence
    // could change its window title.
    EXPECT_EQ(checkLines("\x1B]0;x\x07.kif", inBalance, NameSpelling::Bytes), "?]0;x?.kif: in balance\n");
    EXPECT_EQ(checkStatus(inBalance), 0);
}

TEST(BalanceCheck, JsonHoldsEveryTextAndGivesEachWayWhole)
{
    const std::string json = checkJson("june.kif", offByAnAdditionOnTheWrongSide(), NameSpelling::Utf8);
    // The only line feed is the last byte, so each result is one line. The assertion stops the
    // test before a parse of anything else.
    ASSERT_EQ(json.find('\n'), json.size() - 1) << "one line: " << json;
    const nlohmann::json said = nlohmann::json::parse(json);
    EXPECT_EQ(said["account"], "Pat \"the\" Example");
    EXPECT_EQ(said["date"], "\xE2\x86\x90[2J") << "as the screen shows it";
    EXPECT_EQ(said["checkbook"]["additions"],
              (nlohmann::json{{{"item", 4}, {"text", "C:\\refund"}, {"amount", 12.00}}}));
    // The sentence is longer than in the plain lines, which leave out "not an addition".
    EXPECT_EQ(said["waysToBalance"],
              nlohmann::json{"With checkbook item 4 (C:\\refund, $ 12.00) as a deduction, not an addition, it would "
                             "balance."});
    EXPECT_EQ(said["verdict"], "off");
    EXPECT_EQ(said["difference"], 24.00);
    // The difference has no sign; this field does: 488 - 512 = -24.
    EXPECT_EQ(said["bankMinusCheckbook"], -24.00);
    // Empty because a way to balance was found.
    EXPECT_EQ(said["lookFor"], nlohmann::json::array());

    const nlohmann::json bankHigher = nlohmann::json::parse(checkJson("june.kif", withBalances(1018, 1000), {}));
    EXPECT_EQ(bankHigher["bankMinusCheckbook"], 18.00);
    // The two lines of the plain advice become two array elements.
    EXPECT_EQ(bankHigher["lookFor"], (nlohmann::json{"Look for $ 18.00 missing: a check not yet on the statement,",
                                                     "or a credit on the statement not added to the checkbook."}));
}

TEST(BalanceCheck, JsonNamesTheFileAsGivenAndEachAmountToTheCent)
{
    struct Case {
        const char* given;
        NameSpelling spelling;
        const char* file;
    };
    // File names keep their control characters here, unlike in the plain lines, and a byte that is
    // not valid UTF-8 becomes U+FFFD under either spelling. The d is written \x64 because a plain
    // d after \xB3 would be read as part of that hex escape.
    const Case names[] = {
        {"\xE2\x82\xACuro-\xC5\x81\xC3\xB3\x64\xC5\xBA.kif", NameSpelling::Utf8,
         "\xE2\x82\xACuro-\xC5\x81\xC3\xB3\x64\xC5\xBA.kif"},
        {"say \"x\"\\\x1B\x07.kif", NameSpelling::Utf8, "say \"x\"\\\x1B\x07.kif"},
        {"caf\xE9.kif", NameSpelling::Utf8, "caf\xEF\xBF\xBD.kif"},
        {"caf\xE9.kif", NameSpelling::Bytes, "caf\xEF\xBF\xBD.kif"},
    };
    for (const Case& c : names) {
        const nlohmann::json said = nlohmann::json::parse(checkJson(c.given, withBalances(5, 5), c.spelling));
        EXPECT_EQ(said["file"], c.file) << c.given;
    }

    const nlohmann::json large =
        nlohmann::json::parse(checkJson("big.kif", withBalances(123456789012.34, 0.10 + 0.20), NameSpelling::Utf8));
    // The dump writes a double with enough digits to read it back, so an unrounded 0.10 + 0.20
    // would appear as 0.30000000000000004.
    const std::string dumped = large.dump();
    EXPECT_NE(dumped.find("\"statementBalance\":123456789012.34"), std::string::npos) << dumped;
    EXPECT_NE(dumped.find("\"balance\":0.3,"), std::string::npos) << "rounded to the cent: " << dumped;
    EXPECT_EQ(large["difference"], 123456789012.04);
    EXPECT_EQ(large["bankMinusCheckbook"], 123456789012.04);
}

} // namespace
