/*
 * Tests printing against small shell scripts named lp that are found through PATH, so an installed
 * spooler is not used. A test first enters a TemporaryDirectory, then builds a StandInSpooler in
 * it, and then either runs the report command or writes to openPrinter() directly. The copying
 * script leaves what it received in files that the test reads back. Failing scripts check the
 * recovery screen, and waitpid() shows whether a child process was left behind.
 */
#include "files/printer.h"

#include "failure/failure.h"
#include "report/report_app.h"
#include "report/report_fixture.h"
#include "support/headless_console.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pthread.h>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Sets PATH for the life of the object and then puts back what it was.
class PathSetting {
public:
    explicit PathSetting(const std::string& path)
    {
        // The value is copied before setenv(), which may invalidate the pointer from getenv(). An
        // unset variable leaves previous_ empty, so the destructor can tell it from one set to an
        // empty string.
        if (const char* current = std::getenv("PATH"))
            previous_ = current;
        ::setenv("PATH", path.c_str(), 1);
    }
    ~PathSetting()
    {
        if (previous_)
            ::setenv("PATH", previous_->c_str(), 1);
        else
            ::unsetenv("PATH");
    }
    // A copy would put PATH back a second time, possibly after another setting had replaced it.
    PathSetting(const PathSetting&) = delete;
    PathSetting& operator=(const PathSetting&) = delete;

private:
    std::optional<std::string> previous_;
};

// A stand-in `lp` in a directory of its own put first on PATH; with no script, no `lp` is found.
class StandInSpooler {
public:
    // With a script, the old PATH follows bin, so the script still finds its tools. Without one,
    // PATH is the empty bin alone, and the search cannot reach an installed lp.
    explicit StandInSpooler(const std::optional<std::string>& script)
        : bin_(makeDirectory()), path_(bin_.string() + (script ? ":" + currentPath() : ""))
    {
        if (script) {
            writeFileBytes(bin_ / "lp", "#!/bin/sh\n" + *script);
            // A newly written file is not executable, so the permission has to be added before lp
            // can be started.
            fs::permissions(bin_ / "lp", fs::perms::owner_all);
        }
    }

private:
    static fs::path makeDirectory()
    {
        // Built from the current directory as an absolute path, so the TemporaryDirectory must
        // exist before the spooler.
        const fs::path bin = fs::current_path() / "bin";
        fs::create_directory(bin);
        return bin;
    }
    static std::string currentPath()
    {
        const char* path = std::getenv("PATH");
        return path ? path : "";
    }

    // Must stay declared before path_, whose initialiser reads it; members are initialised in the
    // order of declaration.
    fs::path bin_;
    PathSetting path_;
};

std::string copyingScript()
{
    // Taken when the script is composed, so the result files go to the directory that is current
    // at that moment. In the script, $$ is the shell itself, so the links show its own streams and
    // not the pipe of the command substitution.
    const std::string here = fs::current_path().string();
    // The spooler's own output and error streams, read before anything redirects them.
    return "outputs=$(/bin/readlink /proc/$$/fd/1 /proc/$$/fd/2)\n"
           "echo \"$outputs\" > '" + here + "/outputs'\n"
           "exec /bin/cat > '" + here + "/received'\n";
}

bool noChildLeft()
{
    int status = 0;
    // With WNOHANG, waitpid() returns 0 for a child still running and its process id for one that
    // has ended but was not reaped. ECHILD therefore means there is no child in either state.
    return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

// Prints the same workspace twice, once to the spooler and once to disk, and compares the bytes.
// The recorded links must both be /dev/null, so the spooler cannot write over the screen.
TEST(Printer, ReceivesTheBytesOfTheFileReportWithItsOutputKeptOffTheScreen)
{
    TemporaryDirectory directory;
    StandInSpooler spooler(copyingScript());
    HeadlessApp app;
    app.workspace() = fullWorkspace();
    app.keyboard.add("1");
    runPrintReport(app.context);
    app.keyboard.add("2");
    app.keyboard.type("report.txt");
    app.keyboard.add(std::string(keys::Enter));
    runPrintReport(app.context);

    EXPECT_EQ(readFileBytes("received"), readFileBytes("report.txt"));
    EXPECT_EQ(readFileBytes("outputs"), "/dev/null\n/dev/null\n");
    EXPECT_TRUE(noChildLeft());
    expectMainScreen(app);
}

TEST(Printer, EndsALineAfterItsEightiethCharacter)
{
    TemporaryDirectory directory;
    StandInSpooler spooler(copyingScript());
    HeadlessApp app;
    // The 85 characters must arrive as a line of 80 and a line of 5, with the report's title on
    // the line after.
    const std::string name(85, 'n');
    app.workspace().accountName = name;
    app.keyboard.add("1");

    runPrintReport(app.context);

    EXPECT_TRUE(readFileBytes("received").starts_with(name.substr(0, 80) + "\r\n" + name.substr(80) + "\r\n" +
                                                      std::string(30, ' ') + "Bank Reconciliation\r\n"));
}

struct FailingSpooler {
    const char* what;
    std::optional<std::string> script;
};

const FailingSpooler FailingSpoolers[] = {
    {"exits non-zero without reading", "exit 2\n"},
    {"killed after reading", "/bin/cat > /dev/null\nkill -KILL $$\n"},
    {"missing", std::nullopt},
};

TEST(Printer, FailingSpoolerShowsThePrintRecoveryAndThenTheMainScreen)
{
    for (const FailingSpooler& failing : FailingSpoolers) {
        SCOPED_TRACE(failing.what);
        // Without the extra key the script ends at the recovery screen; with it the screen is
        // dismissed and the loop waits at the main screen.
        for (bool keyAfterRecovery : {false, true}) {
            // Made anew in each pass, so the "missing" case cannot find a script left by an
            // earlier one.
            TemporaryDirectory directory;
            StandInSpooler spooler(failing.script);
            HeadlessApp app;
            app.keyboard.add("3");
            app.keyboard.add("1");
            if (keyAfterRecovery)
                app.keyboard.add("x");

            EXPECT_THROW(runMenuWithReport(app), KeyScriptExhausted);

            if (keyAfterRecovery)
                expectMainScreen(app);
            else
                expectPrintRecoveryScreen(app.console.screen());
            EXPECT_FALSE(app.context.channel.isOpen());
            EXPECT_TRUE(noChildLeft());
        }
    }
}

// A SIGPIPE raised while blocked stays pending and would be delivered once unblocked, so a write
// that merely blocks the signal is caught here.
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
    // With a null set the mask is only read, and the first argument has no effect.
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, SIGPIPE) == 1;
}

// The write must end in a Failure, with the signal neither left pending nor left blocked for the
// rest of the process.
TEST(Printer, WriteToASpoolerThatHasGoneFailsWithoutASignal)
{
    TemporaryDirectory directory;
    StandInSpooler spooler(std::string("exit 0\n"));
    {
        const std::unique_ptr<OutputSink> printer = openPrinter();
        // More than a pipe holds, so the write is still going when the spooler goes.
        try {
            printer->write(std::string(1 << 20, 'x'));
            ADD_FAILURE() << "the write succeeded";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::DeviceFault);
        }
        EXPECT_FALSE(sigpipePending());
        EXPECT_FALSE(sigpipeBlocked());
    }
    EXPECT_TRUE(noChildLeft());
}

TEST(Printer, UnfinishedJobEndsItsInputAndIsReaped)
{
    TemporaryDirectory directory;
    StandInSpooler spooler(copyingScript());
    {
        const std::unique_ptr<OutputSink> printer = openPrinter();
        // Nothing finishes the job before the block ends, so destroying the sink must close the
        // spooler's input and wait for it. Without that wait, "received" might still be incomplete
        // when it is read.
        printer->write("partial");
    }
    EXPECT_TRUE(noChildLeft());
    EXPECT_EQ(readFileBytes("received"), "partial");
}

} // namespace
