/*
 * Compares the printed report with expected lines, column by column. A workspace is filled,
 * reportBytes turns it into the report's bytes, and reportLines splits these for tests that look
 * at single lines. Expected lines are put together by laidOut from pairs of a column, counted from
 * 1, and a text. The form itself takes 56 lines, and what is said about the balance follows after
 * them, so the tests check the number of lines before relying on positions.
 */
#include "formats/report_writer.h"

#include "support/report_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Fourteen lines with three checks each, room for 42.
constexpr int FirstOutstandingLine = 17;
constexpr int LastOutstandingLine = 30;

// Takes line numbers as counted on paper, from 1. A number outside the report, 0 included, makes
// at() throw, so a short report fails the test instead of reading past the end. The result refers
// into the given vector, which has to outlive it.
const std::string& lineOf(const std::vector<std::string>& lines, int number)
{
    return lines.at(static_cast<std::size_t>(number - 1));
}

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(ReportLayout, FreshWorkspaceGivesFiftySixLinesOfZeros)
{
    Workspace workspace;
    const std::string bytes = reportBytes(workspace);
    const std::vector<std::string> lines = reportLines(bytes);

    ASSERT_EQ(lines.size(), 56U);
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    // An empty name or date still gets its indent: 40 blanks, half the width of an 80-column row.
    EXPECT_EQ(lineOf(lines, 1), std::string(40, ' '));
    EXPECT_EQ(lineOf(lines, 2), std::string(30, ' ') + "Bank Reconciliation");
    EXPECT_EQ(lineOf(lines, 3), std::string(40, ' '));
    // Blank lines of the form hold one blank; they are not empty.
    for (int number : {4, 5, 7, 13, 15, 31, 33, 36, 37, 39, 47})
        EXPECT_EQ(lineOf(lines, number), " ") << "line " << number;
    EXPECT_EQ(lineOf(lines, 6), laidOut({{1, "Balance shown on bank statement:"}, {68, "$      0.00"}}));
    EXPECT_EQ(lineOf(lines, 9), laidOut({{5, "Date "}, {35, "     0.00"}}));
    EXPECT_EQ(lineOf(lines, 41), laidOut({{50, "$      0.00"}}));
    for (int number = FirstOutstandingLine; number <= LastOutstandingLine; ++number) {
        EXPECT_EQ(occurrences(lineOf(lines, number), "No."), 3U) << "line " << number;
        EXPECT_EQ(lineOf(lines, number),
                  laidOut(
                      {{1, "No."}, {15, "     0.00"}, {27, "No."}, {41, "     0.00"}, {53, "No."}, {67, "     0.00"}}));
    }
}

// Compares whole bytes, so line ends and trailing blanks count as well. Both sides come to 786.22:
// the statement side is 1523.47 + 999.00 - 1736.25, with the deposit total as printed, and the
// checkbook side is 800.00 + 102.72 - 116.50.
TEST(ReportLayout, FullWorkspaceMatchesTheGoldenReport)
{
    const std::string zero = "     0.00";
    const std::string emptyRow = laidOut({{1, "No."}, {15, zero}, {27, "No."}, {41, zero}, {53, "No."}, {67, zero}});
    const std::string emptyDeposit = laidOut({{5, "Date "}, {35, zero}});
    const std::string emptyCheckbookItem = laidOut({{50, "$      0.00"}});

    std::vector<std::string> golden = {
        laidOut({{32, "Household Checking"}}),
        laidOut({{31, "Bank Reconciliation"}}),
        laidOut({{34, "June 30, 1994"}}),
        " ",
        " ",
        laidOut({{1, "Balance shown on bank statement:"}, {68, "$   1523.47"}}),
        " ",
        "Add deposits not credited:",
        laidOut({{5, "Date 06/28"}, {35, "   200.00"}}),
        laidOut({{5, "Date 06/29/94 night drop"}, {35, "    75.50"}}),
        emptyDeposit,
        emptyDeposit,
        " ",
        laidOut({{10, "Total deposits:"}, {68, "$    999.00"}}),
        " ",
        "Less outstanding checks/withdrawals:",
        laidOut({{1, "No."},
                 {5, "101"},
                 {15, "    45.00"},
                 {27, "No."},
                 {31, "102"},
                 {41, "   120.25"},
                 {53, "No."},
                 {57, "103"},
                 {67, "     9.99"}}),
        laidOut({{1, "No."},
                 {5, "ATM"},
                 {15, "    60.00"},
                 {27, "No."},
                 {31, "1234567890"},
                 {41, "  1500.00"},
                 {53, "No."},
                 {67, zero}}),
    };
    golden.insert(golden.end(), 11, emptyRow);
    const std::vector<std::string> rest = {
        laidOut({{1, "No."}, {15, zero}, {27, "No."}, {41, zero}, {53, "No."}, {57, "147"}, {67, "     1.01"}}),
        " ",
        laidOut({{10, "Total outstanding checks/withdrawals:"}, {68, "$   1736.25"}}),
        " ",
        laidOut({{1, "Adjusted balance per bank statement:"}, {68, "$    786.22"}}),
        laidOut({{70, "========="}}),
        " ",
        " ",
        laidOut({{1, "Balance shown in checkbook:"}, {68, "$    800.00"}}),
        " ",
        "Add to checkbook:",
        laidOut({{5, "Interest"}, {50, "$      2.72"}}),
        laidOut({{5, "Transfer from savings account"}, {50, "$    100.00"}}),
        emptyCheckbookItem,
        emptyCheckbookItem,
        emptyCheckbookItem,
        emptyCheckbookItem,
        " ",
        "Less:",
        laidOut({{5, "Service charge"}, {50, "$     16.50"}}),
        emptyCheckbookItem,
        emptyCheckbookItem,
        emptyCheckbookItem,
        emptyCheckbookItem,
        laidOut({{5, "Printed checks"}, {50, "$    100.00"}}),
        laidOut({{1, "Adjusted checkbook balance:"}, {68, "$    786.22"}}),
        laidOut({{70, "========="}}),
    };
    golden.insert(golden.end(), rest.begin(), rest.end());
    ASSERT_EQ(golden.size(), 56U);
    // Added after the count, as the verdict isn't part of the 56 lines.
    golden.insert(golden.end(), {" ", "Your checking account is in balance."});

    Workspace workspace = fullWorkspace();
    EXPECT_EQ(reportBytes(workspace), joinedLines(golden));
}

// After line 56, the verdict the main screen shows once the report has rebuilt its totals, and
// every hint of how the account would balance.
TEST(ReportLayout, LastLinesSayWhetherTheAccountBalancesAndHowItWould)
{
    struct Case {
        const char* name;
        double checkbookBalance;
        double statementBalance;
        std::vector<std::string> lastLines;
    };
    // Each case types over the two balances of the full workspace, whose other items take 737.25
    // off the statement balance and 13.78 off the checkbook's. At 818.00 the sides are 786.22 and
    // 804.22, and reading 120.25 as 102.25 makes up the 18.00. At 700.00 the statement side is
    // -37.25, so there is no verdict, and the gap to 786.22 is 823.47. At 8.00 the checkbook side
    // is -5.78, which gives 792.00.
    const Case cases[] = {
        {"in balance", 800.00, 1523.47, {" ", "Your checking account is in balance."}},
        {"0.004 apart", 800.004, 1523.47, {" ", "Your checking account is in balance."}},
        {"off, every way",
         818.00,
         1523.47,
         {" ", "Your checking account is off by $ 18.00.",
          "With bank item 7 (102) as $ 102.25, not $ 120.25, it would balance."}},
        {"off, no way: what to look for",
         799.50,
         1523.47,
         {" ", "Your checking account is off by $ 0.50.", "Look for $ 0.50 missing: a check not yet on the statement,",
          "or a credit on the statement not added to the checkbook."}},
        {"no verdict, the sides differ",
         800.00,
         700.00,
         {" ", "No verdict: a balance is $ 0.00 or below. The sides differ by $ 823.47."}},
        {"no verdict: 8.00 typed for a checkbook balance of 800.00",
         8.00,
         1523.47,
         {" ", "No verdict: a balance is $ 0.00 or below. The sides differ by $ 792.00.",
          "With checkbook item 1 as $ 800.00, not $ 8.00, it would balance."}},
    };
    for (const Case& c : cases) {
        Workspace workspace = fullWorkspace();
        // No total is recomputed here, so the last lines are right only if making the report does
        // it.
        workspace.items[Slot::CheckbookBalance].amount = c.checkbookBalance;
        workspace.items[Slot::StatementBalance].amount = c.statementBalance;
        const std::vector<std::string> lines = reportLines(reportBytes(workspace));
        // Has to stop the test on a shorter report, since begin() + 56 would then lie beyond the
        // end.
        ASSERT_GE(lines.size(), 56U) << c.name;
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 56, lines.end()), c.lastLines) << c.name;
    }
    EXPECT_EQ(reportLines(reportBytes(Workspace{})).size(), 56U) << "a fresh workspace: nothing after line 56";
}

// A heading of the given length and the column, from 1, where its first character must stand.
struct CentredCase {
    bool isDate;
    std::size_t length;
    int column;
};

// The test framework finds this through the namespace of CentredCase, so the two must stay
// together; otherwise it prints the raw bytes of the case.
void PrintTo(const CentredCase& centred, std::ostream* out)
{
    *out << "a " << centred.length << "-character " << (centred.isDate ? "date" : "name") << " from column "
         << centred.column;
}

class ReportHeading : public testing::TestWithParam<CentredCase> {};

// The indent is 40 less half the length, rounded down. 30 characters get 25 blanks and start in
// column 26; 13 get 33 (from 33.5) and start in column 34.
TEST_P(ReportHeading, CentresTheText)
{
    const CentredCase& centred = GetParam();
    const std::string text(centred.length, 'x');
    Workspace workspace;
    (centred.isDate ? workspace.statementDate : workspace.accountName) = text;

    const std::vector<std::string> lines = reportLines(reportBytes(workspace));

    EXPECT_EQ(lineOf(lines, centred.isDate ? 3 : 1),
              std::string(static_cast<std::size_t>(centred.column - 1), ' ') + text);
}

INSTANTIATE_TEST_SUITE_P(NamesAndDates, ReportHeading,
                         testing::Values(CentredCase{false, 13, 34}, CentredCase{false, 30, 26},
                                         CentredCase{true, 25, 28}),
                         [](const testing::TestParamInfo<CentredCase>& centred) {
                             // Gives NameOf13Characters, for instance. Names must differ within
                             // the suite, so two cases of one kind can't share a length. Without
                             // the parentheses the length would be joined to "NameOf" alone, and
                             // every date would be called "DateOf".
                             return (centred.param.isDate ? "DateOf" : "NameOf") +
                                    std::to_string(centred.param.length) + "Characters";
                         });

// Ten characters from column 5 end in column 14, right before the amount in column 15, so this is
// the longest number that leaves the row whole.
TEST(ReportLayout, TenCharacterCheckNumberKeepsItsAmountInPlace)
{
    Workspace workspace;
    setSlot(workspace.items, 7, "1234567890", 12.50);

    const std::vector<std::string> lines = reportLines(reportBytes(workspace));

    // The check alone puts the statement side at -12.50, hence the two lines after the 56.
    ASSERT_EQ(lines.size(), 58U) << "with a blank line and the reason there is no verdict";
    EXPECT_EQ(lineOf(lines, 17), laidOut({{1, "No."},
                                          {5, "1234567890"},
                                          {15, "    12.50"},
                                          {27, "No."},
                                          {41, "     0.00"},
                                          {53, "No."},
                                          {67, "     0.00"}}));
}

// An eleventh character takes column 15, where the amount should start. The rest of the row then
// moves to a new line and keeps its columns there, and every later line comes one further down: 56
// + 1 + 2 = 59.
TEST(ReportLayout, LongerCheckNumberPushesTheRestOfItsRowOntoANewLine)
{
    Workspace workspace;
    setSlot(workspace.items, 7, "12345678901", 12.50);

    const std::vector<std::string> lines = reportLines(reportBytes(workspace));

    ASSERT_EQ(lines.size(), 59U) << "with a blank line and the reason there is no verdict";
    EXPECT_EQ(lineOf(lines, 17), "No. 12345678901");
    EXPECT_EQ(lineOf(lines, 18),
              laidOut({{15, "    12.50"}, {27, "No."}, {41, "     0.00"}, {53, "No."}, {67, "     0.00"}}));
    EXPECT_EQ(lineOf(lines, 19),
              laidOut({{1, "No."}, {15, "     0.00"}, {27, "No."}, {41, "     0.00"}, {53, "No."}, {67, "     0.00"}}));
}

} // namespace
