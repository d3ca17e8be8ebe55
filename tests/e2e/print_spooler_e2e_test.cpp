/*
 * Prints from the program through the system's real lp and checks both the screen and what reaches
 * the queue. For each test the fixture starts a fresh scheduler and then a session whose
 * CUPS_SERVER names its socket. The tests type menu keys and compare the outcome with the job
 * directory, the saved report or lp's own words.
 */
#include "e2e/print_scheduler.h"
#include "e2e/program_run.h"
#include "e2e/sample_data_file.h"
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

using e2e::PrintScheduler;
using e2e::SessionOptions;
using e2e::TerminalSession;

namespace {

namespace fs = std::filesystem;

// The program printing through `lp` to a scheduler of the test's own.
class PrivateSpooler : public testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp and the test body is not run, so the pointers left empty are
        // not used.
        if (const auto missing = PrintScheduler::missingPrograms())
            GTEST_SKIP() << "the print scheduler is " << *missing << "; `make test` installs it";
        scheduler = std::make_unique<PrintScheduler>();
        SessionOptions options = e2e::startingWith("march.kif", e2e::sampleDataFile(e2e::AccentedAccountName));
        options.environment["CUPS_SERVER"] = scheduler->socket();
        session = std::make_unique<TerminalSession>(options);
        ASSERT_TRUE(session->waitForText(20, 40, "  1050.00")) << session->screenDump();
        ASSERT_TRUE(session->waitForIdle());
    }

    void step(std::string_view keys) { e2e::typeAndWait(*session, keys); }

    // Counts whatever is in the directory, including a job still being copied under its temporary
    // name, so wait for the jobs to finish before relying on it.
    std::vector<fs::path> jobs() const
    {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(scheduler->jobDirectory()))
            found.push_back(entry.path());
        return found;
    }

    // Declared before the session and so destroyed after it: the scheduler outlives the program
    // that prints to it.
    std::unique_ptr<PrintScheduler> scheduler;
    std::unique_ptr<TerminalSession> session;
};

// The job is the report file's text as UTF-8 with line feeds, as the spooler's text filter reads
// text: "José Müller" prints as such.
TEST_F(PrivateSpooler, PrintedJobIsTheReportFileAsUtf8Text)
{
    // The first three steps save the report to a file, the last two print it, which gives the job
    // something to be compared with.
    step("3");
    step("2");
    step("report.txt\r");
    step("3");
    step("1");
    EXPECT_EQ(session->text(6, 1, 25), "1) Balance Bank Statement") << session->screenDump();
    // The status line gives the request id the system's own lp gave, its line cut short of the help key.
    EXPECT_TRUE(std::regex_match(
        session->rowText(24),
        std::regex("Report sent to the printer\\. request id is tallorandivex-test-[0-9]+ .* F1 Help")))
        << session->screenDump();
    // lp returns once the job is queued; the backend may still be copying it.
    ASSERT_TRUE(scheduler->waitForJobsDone()) << scheduler->log();
    const std::vector<fs::path> printed = jobs();
    ASSERT_EQ(printed.size(), 1u) << scheduler->log();
    // In the session's UTF-8 locale the report file is the same text.
    const std::string report = readFileBytes(session->directory() / "report.txt");
    // Without this check, a file and a job with the same wrong encoding would pass the comparison
    // below.
    EXPECT_NE(report.find("Jos\xC3\xA9 M\xC3\xBCller\n"), std::string::npos) << report;
    EXPECT_EQ(readFileBytes(printed.front()), report);
}

TEST_F(PrivateSpooler, AQueueThatRejectsJobsShowsThePrintError)
{
    scheduler->rejectJobs();
    step("3");
    step("1");
    EXPECT_EQ(session->text(12, 34, 12), "PRINT ERROR!") << session->screenDump();
    step("x");
    EXPECT_EQ(session->text(6, 1, 25), "1) Balance Bank Statement");
    EXPECT_TRUE(jobs().empty());
}

TEST_F(PrivateSpooler, ASchedulerWithNoDestinationShowsWhatLpSaid)
{
    scheduler->removeQueue();
    // Running lp directly against the same scheduler supplies the expected message, so the test
    // does not depend on the wording of the installed CUPS.
    e2e::RunOptions lpAlone;
    lpAlone.environment["CUPS_SERVER"] = scheduler->socket();
    const std::string lpErrors = e2e::runProgram("lp", lpAlone).errors;
    const std::string lpSaid = lpErrors.substr(0, lpErrors.find('\n'));
    ASSERT_TRUE(lpSaid.starts_with("lp: ")) << lpErrors;

    step("3");
    step("1");
    EXPECT_EQ(session->text(12, 34, 12), "PRINT ERROR!") << session->screenDump();
    const std::string reasonRow = session->rowText(18);
    const std::size_t left = reasonRow.find_first_not_of(' ');
    // On a blank row the searches give npos, and the sums below would mean nothing.
    ASSERT_NE(left, std::string::npos) << session->screenDump();
    const std::size_t right = reasonRow.size() - reasonRow.find_last_not_of(' ') - 1;
    EXPECT_EQ(reasonRow.substr(left, reasonRow.size() - left - right), lpSaid.substr(0, 80));
    // The message is centred to within one column: 31 characters in a row of 80 leave 24 blanks
    // and 25. The larger count comes first because an unsigned difference below zero would wrap
    // round.
    EXPECT_LE(left > right ? left - right : right - left, 1u) << reasonRow;
    step("x");
    EXPECT_EQ(session->text(6, 1, 25), "1) Balance Bank Statement");
}

} // namespace
