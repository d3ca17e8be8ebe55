#include "files/printer.h"

#include "commands/report_app.h"
#include "failure/failure.h"
#include "support/expect_failure.h"
#include "support/file_bytes.h"
#include "support/headless_app.h"
#include "support/report_fixture.h"
#include "support/stand_in_spooler.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::string copyingScript()
{
    const std::string here = fs::current_path().string();
    // The spooler's own output and error streams, read before anything redirects them.
    return "outputs=$(/bin/readlink /proc/$$/fd/1 /proc/$$/fd/2)\n"
           "echo \"$outputs\" > '" +
           here +
           "/outputs'\n"
           "exec /bin/cat > '" +
           here + "/received'\n";
}

bool noChildLeft()
{
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

// In a UTF-8 locale the print job and the report file get the same text; elsewhere the file
// holds "?" where its character set lacks a glyph, and the print job is UTF-8 all the same. Not
// one control byte of a text reaches either.
TEST(Printer, ReceivesTheFileReportAsUtf8TextWithItsOutputKeptOffTheScreen)
{
    for (const NameSpelling spelling : {NameSpelling::Utf8, NameSpelling::Bytes}) {
        TemporaryDirectory directory;
        StandInSpooler spooler(copyingScript());
        HeadlessApp app(spelling);
        app.workspace() = fullWorkspace();
        app.workspace().accountName = "Jos\x82 M\x81ller";
        app.workspace().statementDate = "\x1b]0;PWNED\x07\x1b[2J";
        app.keyboard.add(Key::character('1'));
        app.runCommand(runPrintReport, &PrintRecovery);
        app.keyboard.add(Key::character('2'));
        app.keyboard.type("report.txt");
        app.keyboard.add(Key::Enter);
        app.runCommand(runPrintReport, &PrintRecovery);

        const std::string name = "Jos\xC3\xA9 M\xC3\xBCller";
        const std::string date = "\xE2\x86\x90]0;PWNED\xE2\x80\xA2\xE2\x86\x90[2J"; // "←]0;PWNED•←[2J"
        const std::string received = readFileBytes("received");
        EXPECT_NE(received.find(name + "\n"), std::string::npos) << received;
        EXPECT_NE(received.find(date + "\n"), std::string::npos) << received;
        EXPECT_EQ(std::count_if(received.begin(), received.end(),
                                [](char c) { return c != '\n' && c < ' ' && c >= 0; }),
                  0);
        std::string fileText = received;
        if (spelling == NameSpelling::Bytes) {
            fileText.replace(fileText.find(name), name.size(), "Jos? M?ller");
            fileText.replace(fileText.find(date), date.size(), "?]0;PWNED??[2J");
        }
        EXPECT_EQ(readFileBytes("report.txt"), fileText);
        EXPECT_EQ(readFileBytes("outputs"), "/memfd:standard output (deleted)\n/memfd:standard error (deleted)\n");
        EXPECT_TRUE(noChildLeft());
        expectMainScreen(app, "Report written to report.txt.");
    }
}

TEST(Printer, EndsALineAfterItsEightiethCharacter)
{
    TemporaryDirectory directory;
    StandInSpooler spooler(copyingScript());
    HeadlessApp app;
    const std::string name(85, 'n');
    app.workspace().accountName = name;
    app.keyboard.add(Key::character('1'));

    app.runCommand(runPrintReport, &PrintRecovery);

    EXPECT_TRUE(readFileBytes("received")
                    .starts_with(name.substr(0, 80) + "\n" + name.substr(80) + "\n" + std::string(30, ' ') +
                                 "Bank Reconciliation\n"));
}

TEST(Printer, RunsInASessionOfItsOwnWithoutATerminal)
{
    TemporaryDirectory directory;
    StandInSpooler spooler("/bin/cat > /dev/null\n"
                           "read -r pid name state parent group session terminal rest < /proc/$$/stat\n"
                           "echo \"$(($session - $$)) $terminal\" > '" +
                           fs::current_path().string() + "/session'\n");
    const std::unique_ptr<OutputSink> printer = openPrinter();
    printer->write("report");
    printer->commit();

    // The spooler leads its session, and no terminal is its controlling one.
    EXPECT_EQ(readFileBytes("session"), "0 0\n");
}

struct FailingSpooler {
    const char* what;
    std::optional<std::string> script;
    const char* reason;
    const char* shown; // picture
};

const FailingSpooler FailingSpoolers[] = {
    {"exits non-zero without reading", "exit 2\n", "lp ended with status 2", "commands/pictures/print_error_status"},
    {"killed after reading", "/bin/cat > /dev/null\nkill -KILL $$\n", "lp was ended by signal 9",
     "commands/pictures/print_error_signal"},
    {"missing", std::nullopt, "lp: command not found", "commands/pictures/print_error_no_spooler"},
    {"says why", "echo 'lp: No default destination' >&2\nexit 1\n", "lp: No default destination",
     "commands/pictures/print_error_spooler_said"},
    {"says why at length after reading", "/bin/cat > /dev/null\nprintf 'lp: first\\r\\nsecond\\n' >&2\nexit 3\n",
     "lp: first", "commands/pictures/print_error_first_line"},
};

TEST(Printer, FailingSpoolerShowsThePrintRecoveryAndThenTheMainScreen)
{
    for (const FailingSpooler& failing : FailingSpoolers) {
        SCOPED_TRACE(failing.what);
        for (bool keyAfterRecovery : {false, true}) {
            TemporaryDirectory directory;
            StandInSpooler spooler(failing.script);
            HeadlessApp app(ReportOnly);
            app.keyboard.add(Key::character('3'));
            app.keyboard.add(Key::character('1'));
            if (keyAfterRecovery)
                app.keyboard.add(Key::character('x'));

            EXPECT_THROW(runMenuWithReport(app), KeyScriptExhausted);

            if (keyAfterRecovery) {
                expectMainScreen(app);
            } else {
                EXPECT_EQ(reasonLine(app.console.screen()), failing.reason);
                expectScreenPicture(app.console.screen(), failing.shown);
            }
            EXPECT_FALSE(app.state.channel().isOpen());
            EXPECT_TRUE(noChildLeft());
        }
    }
}

bool sigpipePending()
{
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    return sigismember(&pending, SIGPIPE) == 1;
}

bool sigpipeBlocked()
{
    sigset_t mask;
    sigemptyset(&mask);
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, SIGPIPE) == 1;
}

TEST(Printer, WriteToASpoolerThatHasGoneFailsWithoutASignal)
{
    TemporaryDirectory directory;
    StandInSpooler spooler(std::string("exit 0\n"));
    {
        const std::unique_ptr<OutputSink> printer = openPrinter();
        // More than a pipe holds, so the write is still going when the spooler goes.
        const Failure failure =
            expectFailure(FailureKind::DeviceFault, [&] { printer->write(std::string(1 << 20, 'x')); });
        EXPECT_EQ(failure.reason(), "lp ended before it had read the whole report");
        EXPECT_FALSE(sigpipePending());
        EXPECT_FALSE(sigpipeBlocked());
    }
    EXPECT_TRUE(noChildLeft());
}

// A job given up part-way is ended while its input is still open: the spooler never takes what
// it had read for a whole report and prints it.
TEST(Printer, UnfinishedJobIsEndedBeforeItsInputEndsAndIsReaped)
{
    TemporaryDirectory directory;
    StandInSpooler spooler("/bin/cat > /dev/null\necho printed > printed\n");
    {
        const std::unique_ptr<OutputSink> printer = openPrinter();
        printer->write("partial");
    }
    EXPECT_TRUE(noChildLeft());
    EXPECT_FALSE(fs::exists("printed")) << "the spooler finished a job it was given only part of";
}

// The time limit the tests give a print job; a hang is anything past HangBound.
constexpr std::chrono::milliseconds ShortLimit = 300ms;
constexpr std::chrono::seconds HangBound = 20s;

// A stand-in spooler's first line: its process number goes to lp.pid, to look for its group later.
const std::string RecordingItsNumber = "echo $$ > lp.pid\n";

// Whether every process of the stand-in's group (the number in lp.pid) has ended. A process
// killed with its group may take a moment to be gone, and is then reaped by whoever inherited it.
bool spoolerGroupGone()
{
    const std::string recorded = readFileBytes("lp.pid");
    if (recorded.empty()) {
        ADD_FAILURE() << "the stand-in spooler never started";
        return false;
    }
    const pid_t group = std::stoi(recorded);
    for (const auto giveUp = Clock::now() + 5s; Clock::now() < giveUp; ::usleep(10'000)) {
        if (::kill(-group, 0) != 0 && errno == ESRCH)
            return true;
    }
    return false;
}

// Waits until the stand-in spooler has noted its process number.
bool spoolerStarted()
{
    for (const auto giveUp = Clock::now() + 5s; Clock::now() < giveUp; ::usleep(10'000)) {
        if (readFileBytes("lp.pid").ends_with('\n'))
            return true;
    }
    return false;
}

// The job has left nothing behind: no child of the test, no process of the spooler's group.
void expectNoSpoolerLeft()
{
    EXPECT_TRUE(noChildLeft());
    EXPECT_TRUE(spoolerGroupGone());
}

struct HangingSpooler {
    const char* what;
    const char* script;
};

const HangingSpooler HangingSpoolers[] = {
    {"sleeps without reading", "exec /bin/sleep 60\n"},
    {"reads everything and never exits", "/bin/cat > /dev/null\nexec /bin/sleep 60\n"},
    {"closes its input and sleeps", "exec 0<&-\nexec /bin/sleep 60\n"},
    {"ignores SIGTERM, and so does the child it waits for", "trap '' TERM\n/bin/cat > /dev/null\n/bin/sleep 60\n"},
};

TEST(Printer, SpoolerThatNeverEndsIsEndedAtTheTimeLimitWithThePrintRecovery)
{
    for (const HangingSpooler& hanging : HangingSpoolers) {
        SCOPED_TRACE(hanging.what);
        TemporaryDirectory directory;
        StandInSpooler spooler(RecordingItsNumber + hanging.script);
        HeadlessApp app(ReportOnly);
        app.workspace() = fullWorkspace();
        app.state.channel().watchPrintJobs({.timeLimit = ShortLimit});
        app.keyboard.add(Key::character('3'));
        app.keyboard.add(Key::character('1'));

        const auto start = Clock::now();
        EXPECT_THROW(runMenuWithReport(app), KeyScriptExhausted);
        const auto took = Clock::now() - start;

        EXPECT_GE(took, ShortLimit);
        EXPECT_LT(took, HangBound);
        EXPECT_EQ(reasonLine(app.console.screen()), "lp did not finish within 300 milliseconds");
        expectScreenPicture(app.console.screen(), "commands/pictures/print_error_timed_out");
        expectNoSpoolerLeft();
    }
}

TEST(Printer, ReportLargerThanThePipeToASpoolerThatNeverReadsFailsAtTheTimeLimit)
{
    TemporaryDirectory directory;
    StandInSpooler spooler(RecordingItsNumber + "exec /bin/sleep 60\n");
    const auto start = Clock::now();
    {
        const std::unique_ptr<OutputSink> printer = openPrinter({.timeLimit = ShortLimit});
        expectFailure(FailureKind::DeviceFault, [&] { printer->write(std::string(4 << 20, 'x')); });
    }
    EXPECT_LT(Clock::now() - start, HangBound);
    expectNoSpoolerLeft();
}

// Nothing waits for a job that was given up: not the rest of its time limit, whether or not its
// spooler would end at the end of its input.
TEST(Printer, AbandonedJobIsEndedAtOnceWithoutWaitingOutItsTimeLimit)
{
    for (const char* script : {"/bin/cat > /dev/null\nexec /bin/sleep 60\n", "exec /bin/sleep 60\n",
                               "trap '' TERM\n/bin/cat > /dev/null\n/bin/sleep 60\n"}) {
        SCOPED_TRACE(script);
        TemporaryDirectory directory;
        StandInSpooler spooler(RecordingItsNumber + script);
        const auto start = Clock::now();
        {
            const std::unique_ptr<OutputSink> printer = openPrinter({.timeLimit = 2 * HangBound});
            printer->write("partial");
            ASSERT_TRUE(spoolerStarted());
        }
        EXPECT_LT(Clock::now() - start, HangBound);
        expectNoSpoolerLeft();
    }
}

struct Interrupted {};

// Wakes the wait when its descriptor turns readable; check() then ends the wait by throwing, or,
// for a wake-up that is no ending (a resize), only drains the descriptor.
class StandInInterruption : public WaitInterruption {
public:
    // Readable from the start.
    explicit StandInInterruption(bool ending) : ending_(ending)
    {
        int ends[2];
        if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        readEnd_ = ends[0];
        writeEnd_ = ends[1];
        [[maybe_unused]] const ssize_t written = ::write(writeEnd_, "!", 1);
    }
    // Readable once something writes to the named pipe made at the path.
    StandInInterruption(bool ending, const fs::path& namedPipe) : ending_(ending)
    {
        if (::mkfifo(namedPipe.c_str(), 0600) != 0)
            throw std::runtime_error("mkfifo");
        readEnd_ = ::open(namedPipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // Held open, so that the pipe does not read as ended before the writer comes.
        writeEnd_ = ::open(namedPipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~StandInInterruption() override
    {
        ::close(readEnd_);
        ::close(writeEnd_);
    }
    StandInInterruption(const StandInInterruption&) = delete;
    StandInInterruption& operator=(const StandInInterruption&) = delete;

    int descriptor() const override { return readEnd_; }
    void check() override
    {
        ++checks;
        char byte;
        while (::read(readEnd_, &byte, 1) > 0) {
        }
        if (ending_)
            throw Interrupted{};
    }

    int checks = 0;

private:
    bool ending_;
    int readEnd_ = -1;
    int writeEnd_ = -1;
};

TEST(Printer, InterruptionEndsTheJobWhileItWritesAndWhileItWaitsForTheSpooler)
{
    struct Stage {
        const char* what;
        std::string report;
        bool commits;
    };
    const Stage stages[] = {
        {"writing more than the pipe holds", std::string(4 << 20, 'x'), false},
        {"waiting for the spooler to exit", "a short report", true},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.what);
        TemporaryDirectory directory;
        // The ending comes once the spooler runs.
        StandInSpooler spooler(RecordingItsNumber + "echo > ending\nexec /bin/sleep 60\n");
        StandInInterruption ending(true, "ending");
        const auto start = Clock::now();
        {
            const std::unique_ptr<OutputSink> printer = openPrinter({.timeLimit = 60s, .interruption = &ending});
            EXPECT_THROW(
                {
                    printer->write(stage.report);
                    if (stage.commits)
                        printer->commit();
                },
                Interrupted);
        }
        EXPECT_LT(Clock::now() - start, HangBound);
        EXPECT_EQ(ending.checks, 1);
        expectNoSpoolerLeft();
    }
}

TEST(Printer, WakeUpThatIsNoEndingLetsTheJobFinish)
{
    TemporaryDirectory directory;
    StandInSpooler spooler("/bin/sleep 0.2\n" + copyingScript());
    StandInInterruption resize(false);
    const std::string report(1 << 20, 'r');
    {
        const std::unique_ptr<OutputSink> printer = openPrinter({.interruption = &resize});
        printer->write(report);
        printer->commit();
    }
    EXPECT_EQ(resize.checks, 1);
    EXPECT_EQ(readFileBytes("received"), report);
    EXPECT_TRUE(noChildLeft());
}

} // namespace
