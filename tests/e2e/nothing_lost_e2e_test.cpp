#include "e2e/program_memory.h"
#include "e2e/sample_data_file.h"
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using e2e::peakResidentKilobytes;
using e2e::SessionOptions;
using e2e::startAtMainMenu;
using e2e::TerminalSession;
using e2e::typeUnsavedWork;

namespace {

namespace fs = std::filesystem;

// A directory of the test's own, shared by the programs it runs and removed at the end.
class SharedDirectory : public TemporaryDirectory {
public:
    SharedDirectory() : TemporaryDirectory(Use::Apart, "tallorandivex-e2e-shared") {}
};

SessionOptions inDirectory(const fs::path& directory)
{
    SessionOptions options;
    options.directory = directory;
    return options;
}

TEST(NothingLost, TwoProgramsHungUpTogetherKeepBothFiles)
{
    SharedDirectory shared;
    TerminalSession first(inDirectory(shared.path()));
    TerminalSession second(inDirectory(shared.path()));
    typeUnsavedWork(first, "1111.11");
    typeUnsavedWork(second, "2222.22");

    first.sendSignal(SIGHUP);
    second.sendSignal(SIGHUP);
    EXPECT_EQ(first.waitForExit(), 1);
    EXPECT_EQ(second.waitForExit(), 1);

    ASSERT_EQ(fileNamesIn(shared.path()), (std::vector<std::string>{"TALLORANDIVEX.save", "TALLORANDIVEX.save.1"}));
    std::vector<std::string> balances;
    for (const std::string& name : fileNamesIn(shared.path()))
        balances.push_back(readFileBytes(shared.path() / name).substr(7 + 9 + 6, 17));
    std::sort(balances.begin(), balances.end());
    EXPECT_EQ(balances, (std::vector<std::string>{"\"\",1111.11,\"\",0\r\n", "\"\",2222.22,\"\",0\r\n"}));
}

// Two copies save the file both loaded at the same moment: the second to take the file finds it
// changed and asks, so neither set of figures is lost without a question.
TEST(NothingLost, TwoCopiesSavingOneFileAtOnceAreNeverBothSaved)
{
    SharedDirectory shared;
    std::ofstream(shared.path() / "m.kif", std::ios::binary) << e2e::sampleDataFile();
    SessionOptions options = inDirectory(shared.path());
    options.arguments = {"m.kif"};
    TerminalSession first(options);
    TerminalSession second(options);
    for (TerminalSession* copy : {&first, &second}) {
        typeUnsavedWork(*copy, copy == &first ? "1111.11" : "2222.22");
        copy->press(e2e::Key::Escape);
        e2e::waitIdle(*copy);
        e2e::typeAndWait(*copy, "4");
    }
    first.type("\r");
    second.type("\r");
    e2e::waitIdle(first);
    e2e::waitIdle(second);

    const bool firstSaved = first.screenContains("Saved m.kif.");
    const bool secondSaved = second.screenContains("Saved m.kif.");
    EXPECT_FALSE(firstSaved && secondSaved) << first.screenDump() << second.screenDump();
    EXPECT_TRUE(firstSaved || secondSaved) << first.screenDump() << second.screenDump();
    TerminalSession& asked = firstSaved ? second : first;
    EXPECT_TRUE(asked.screenContains("The file has changed since it was loaded. Replace it? (Y/N)"))
        << asked.screenDump();
}

// Made with truncate: a gigabyte that takes no room on disk.
void makeSparseGigabyte(const fs::path& file, const std::string& start)
{
    std::ofstream(file, std::ios::binary) << start;
    ASSERT_EQ(::truncate(file.c_str(), 1L << 30), 0);
}

// What refusing the file may add to the program's own peak memory: a read of the whole file
// would add a gigabyte or more. Relative, so that an instrumented build passes as well.
constexpr long MostGrowthKilobytes = 10 * 1024;

TEST(NothingLost, AGigabyteDataFileIsRefusedAtOnceWithLittleMemory)
{
    SharedDirectory shared;
    makeSparseGigabyte(shared.path() / "huge.dat", "\"KIF\"\r\n");
    TerminalSession session(inDirectory(shared.path()));
    startAtMainMenu(session);
    session.type("5");
    ASSERT_TRUE(session.waitForIdle());
    const long before = peakResidentKilobytes(session.pid());
    session.type("huge.dat\r");

    ASSERT_TRUE(session.waitForText(12, 20, "ERROR! BAD FILE NAME OR OTHER LOAD ERROR")) << session.screenDump();
    EXPECT_LT(peakResidentKilobytes(session.pid()) - before, MostGrowthKilobytes);
}

TEST(NothingLost, AGigabyteConfigIsIgnoredAtStartUpWithLittleMemory)
{
    long withoutConfig = 0;
    {
        TerminalSession session;
        startAtMainMenu(session);
        withoutConfig = peakResidentKilobytes(session.pid());
    }
    SharedDirectory shared;
    makeSparseGigabyte(shared.path() / "CONFIG.DAT", ""); // one field of a gigabyte of NUL bytes
    TerminalSession session(inDirectory(shared.path()));
    startAtMainMenu(session);

    EXPECT_LT(peakResidentKilobytes(session.pid()) - withoutConfig, MostGrowthKilobytes);
}

// Lowers the file-size limit of the test process, and so of a program it starts, with SIGXFSZ
// left as it is: a program that does not ignore it dies of it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0)
            throw std::runtime_error("cannot lower the file-size limit");
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

TEST(NothingLost, ASavePastTheFileSizeLimitIsASaveErrorAndKeepsTheEarlierFile)
{
    SharedDirectory shared;
    const std::string earlier = "\"KIF\"\r\n\"earlier\"\r\n";
    std::ofstream(shared.path() / "accounts.dat", std::ios::binary) << earlier;
    std::unique_ptr<TerminalSession> session;
    {
        const FileSizeLimit limit(200); // a fresh data file has 367 bytes
        session = std::make_unique<TerminalSession>(inDirectory(shared.path()));
    }
    startAtMainMenu(*session);
    session->type("4");
    ASSERT_TRUE(session->waitForIdle());
    session->type("accounts.dat\r");
    ASSERT_TRUE(session->waitForText(12, 18, "accounts.dat already exists. Replace it? (Y/N)"))
        << session->screenDump();
    session->type("y");

    ASSERT_TRUE(session->waitForText(12, 20, "ERROR! BAD FILE NAME OR OTHER SAVE ERROR")) << session->screenDump();
    EXPECT_EQ(readFileBytes(shared.path() / "accounts.dat"), earlier);
    EXPECT_EQ(fileNamesIn(shared.path()), std::vector<std::string>{"accounts.dat"}) << "no temporary is left";
    session->type("x");
    EXPECT_TRUE(session->waitForText(1, 34, "TALLORANDIVEX")) << "the program goes on";
}

// Under `ulimit -n 10` a save that puts its file in place says it saved, and at a hang-up the
// unsaved work is kept once, with nothing said against it.
TEST(NothingLost, ShortOfDescriptorsASaveIsASaveAndTheWorkIsKeptOnce)
{
    SharedDirectory shared;
    SessionOptions options = inDirectory(shared.path());
    // As from a shell of its own: nothing open past standard error, whatever runs the tests.
    options.arguments = {"-c", "exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; ulimit -n 10 && exec \"$0\"",
                         options.program.string()};
    options.program = "/bin/sh";
    TerminalSession session(options);
    startAtMainMenu(session);
    session.type("4");
    ASSERT_TRUE(session.waitForIdle());
    session.type("accounts.dat\r");
    ASSERT_TRUE(session.waitForIdle());
    EXPECT_EQ(session.text(6, 1, 25), "1) Balance Bank Statement") << session.screenDump();
    EXPECT_EQ(readFileBytes(shared.path() / "accounts.dat").size(), 367U);

    typeUnsavedWork(session);
    session.sendSignal(SIGHUP);
    EXPECT_EQ(session.waitForExit(), 1);
    session.readOutput();

    EXPECT_EQ(fileNamesIn(shared.path()), (std::vector<std::string>{"accounts.dat", "accounts.dat.save"}));
    EXPECT_EQ(session.received().find("could not be saved"), std::string::npos) << session.received();
}

// A data file that another program, taking no lock, changes while it is read is read again, and
// one that changes under every reading is refused: what a load takes is the file as it stood at
// one moment.
TEST(NothingLost, ADataFileChangingWhileItIsReadIsReadAgainOrRefused)
{
    struct Case {
        int changes;
        bool loads;
    };
    for (const Case c : {Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(std::to_string(c.changes) + " readings changed");
        SessionOptions options;
        options.files = {{"march.kif", e2e::sampleDataFile()}};
        options.environment["LD_PRELOAD"] = CHANGING_DATA_FILE;
        options.environment["ASAN_OPTIONS"] = "verify_asan_link_order=0"; // the preloaded library comes first
        options.environment["CHANGES_WHILE_READ"] = std::to_string(c.changes);
        TerminalSession session(options);
        startAtMainMenu(session);
        session.type("5");
        ASSERT_TRUE(session.waitForIdle());
        session.type("march.kif\r");

        if (c.loads) {
            EXPECT_TRUE(session.waitForText(20, 40, "  1050.00")) << session.screenDump();
        } else {
            ASSERT_TRUE(session.waitForText(12, 20, "ERROR! BAD FILE NAME OR OTHER LOAD ERROR"))
                << session.screenDump();
            EXPECT_TRUE(session.waitForText(18, 18, "march.kif: The file changed while it was read"))
                << session.screenDump();
        }
    }
}

// A file is saved only once its directory holds its name for good: a directory whose sync fails
// makes a failed save, said as any other.
TEST(NothingLost, ASaveWhoseDirectoryCannotBeSyncedIsASaveError)
{
    SessionOptions options;
    options.environment["LD_PRELOAD"] = FAILING_DIRECTORY_SYNC;
    // An instrumented program wants its sanitizer's runtime first; the preloaded library comes
    // before it.
    options.environment["ASAN_OPTIONS"] = "verify_asan_link_order=0";
    TerminalSession session(options);
    startAtMainMenu(session);
    session.type("4");
    ASSERT_TRUE(session.waitForIdle());
    session.type("accounts.dat\r");

    EXPECT_TRUE(session.waitForText(12, 20, "ERROR! BAD FILE NAME OR OTHER SAVE ERROR")) << session.screenDump();
}

// A hang-up whose unsaved work meets the limit: the program reports it and ends as after any
// hang-up, instead of dying of SIGXFSZ, and leaves no partial file.
TEST(NothingLost, AHangUpUnderTheFileSizeLimitSaysWhyTheWorkCouldNotBeKept)
{
    SharedDirectory shared;
    std::unique_ptr<TerminalSession> session;
    {
        const FileSizeLimit limit(100);
        session = std::make_unique<TerminalSession>(inDirectory(shared.path()));
    }
    typeUnsavedWork(*session);
    session->sendSignal(SIGHUP);

    EXPECT_EQ(session->waitForExit(), 1);
    session->readOutput();
    // $HOME is the working directory here: tried once.
    EXPECT_NE(session->received().find(
                  "tallorandivex: unsaved work could not be saved: TALLORANDIVEX.save: File too large\r\n"),
              std::string::npos)
        << session->screenDump();
    EXPECT_TRUE(fileNamesIn(shared.path()).empty());
}

} // namespace
