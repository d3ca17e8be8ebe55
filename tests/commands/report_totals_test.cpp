/*
 * Checks which totals writeReportStoringItsTotals leaves in the workspace, both when the report is
 * written whole and when the output fails part-way. The report goes through a FileChannel into a
 * sink: one that collects the bytes, or one that throws at its first write. The channel gathers
 * bytes before handing them over, so an overlong text decides where in the report the failure
 * strikes.
 */
#include "commands/print_report.h"
#include "failure/failure.h"
#include "files/file_channel.h"
#include "files/memory_sink.h"
#include "support/expect_failure.h"
#include "support/report_fixture.h"
#include "workspace/reconciliation.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace {

TEST(ReportTotals, RebuildsBothTotalsAndKeepsTheStoredTotalDeposits)
{
    Workspace workspace = fullWorkspace();
    ItemTable expected = workspace.items;
    recomputeTotalOutstanding(expected);
    recomputeAdjustedCheckbookBalance(expected);
    // Both totals must start out wrong, or the test could not tell a rebuild from figures left
    // alone.
    ASSERT_NE(workspace.items[Slot::TotalOutstanding].amount, expected[Slot::TotalOutstanding].amount);
    ASSERT_NE(workspace.items[Slot::AdjustedCheckbookBalance].amount, expected[Slot::AdjustedCheckbookBalance].amount);

    std::string bytes;
    FileChannel channel;
    channel.openForWriting(std::make_unique<MemorySink>(bytes));
    writeReportStoringItsTotals(channel, workspace);
    channel.close();

    // The expected bytes come from a fresh fixture because the call has changed this workspace.
    EXPECT_EQ(bytes, reportBytes(fullWorkspace()));
    EXPECT_EQ(workspace.items, expected);
    EXPECT_EQ(workspace.items[Slot::TotalDeposits].amount, 999.00);
}

// Keeps the first bytes handed to it and fails like a full disk.
class FailingSink : public OutputSink {
public:
    // The channel owns the sink, so the bytes go to a string of the test's, which can still be
    // read after the failure.
    explicit FailingSink(std::string& received) : received_(received) {}
    void write(std::string_view bytes) override
    {
        received_ = bytes;
        throw Failure(FailureKind::DiskFull, "Disk full");
    }
    void commit() override {}

private:
    std::string& received_;
};

// Where a long text makes the channel hand its bytes over, and so fail, and what the failure
// leaves stored.
struct FailureCase {
    const char* name;
    int longTextSlot; // 0: the account name
    std::string_view lastText;
    std::string_view firstTextNotOut;
    double totalOutstanding;
    double adjustedCheckbookBalance;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReportFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ReportFailure, StoresTheTotalsTheReportReached)
{
    const FailureCase& c = GetParam();
    Workspace workspace;
    ItemTable& items = workspace.items;
    // The two outstanding items add up to 30.50, far from the stored 999.00.
    setSlot(items, 7, "107", 10.00);
    setSlot(items, 40, "140", 20.50);
    setSlot(items, Slot::TotalOutstanding, "", 999.00);
    setSlot(items, Slot::CheckbookBalance, "", 5.00);
    setSlot(items, Slot::AdjustedCheckbookBalance, "", 77.00);
    // Long enough that the channel hands its bytes over while that text is written.
    const std::string longText(5000, '7');
    if (c.longTextSlot == 0)
        workspace.accountName = longText;
    else
        items[c.longTextSlot].text = longText;

    std::string received;
    FileChannel channel;
    channel.openForWriting(std::make_unique<FailingSink>(received));
    expectFailure(FailureKind::DiskFull, [&] { writeReportStoringItsTotals(channel, workspace); });

    // The two texts bracket the failure: the first had been handed over, the second had not.
    ASSERT_NE(received.find(c.lastText), std::string::npos);
    ASSERT_EQ(received.find(c.firstTextNotOut), std::string::npos);
    EXPECT_EQ(items[Slot::TotalOutstanding].amount, c.totalOutstanding);
    EXPECT_EQ(items[Slot::AdjustedCheckbookBalance].amount, c.adjustedCheckbookBalance);
}

// In the heading case neither total has been touched. In the second case text 140 is not yet out,
// but the total already holds its 20.50 (10.00 + 20.50 = 30.50), so it is stored before the rows
// are finished. In the third the adjusted balance is still 77.00, as its own line has not been
// reached.
INSTANTIATE_TEST_SUITE_P(
    LongTexts, ReportFailure,
    testing::Values(FailureCase{"InTheHeading", 0, "7777", "Bank Reconciliation", 999.00, 77.00},
                    FailureCase{"AmongTheOutstandingRows", 7, "Less outstanding checks/withdrawals:", "140", 30.50,
                                77.00},
                    FailureCase{"AmongTheDeductions", 58, "Less:", "Adjusted checkbook balance:", 30.50, 77.00}),
    [](const testing::TestParamInfo<FailureCase>& failure) { return std::string(failure.param.name); });

} // namespace
