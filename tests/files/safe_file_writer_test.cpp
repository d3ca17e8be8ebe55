#include "failure/failure.h"
#include "files/file_channel.h"
#include "support/expect_failure.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

void save(const std::string& name, const std::string& bytes)
{
    FileChannel channel;
    channel.openForWriting(name);
    channel.write(bytes);
    channel.close();
}

struct SafeFileWriterTest : testing::Test {
    TemporaryDirectory directory;
};

TEST_F(SafeFileWriterTest, ASaveThroughASymbolicLinkWritesItsFileAndKeepsTheLink)
{
    fs::create_directory("accounts");
    writeFileBytes("accounts/march.dat", "earlier");
    fs::create_symlink("accounts/march.dat", "current.dat");
    fs::create_symlink("current.dat", "chained.dat");
    fs::create_symlink("../april.dat", "accounts/april-link.dat"); // points at no file yet

    save("chained.dat", "march figures");
    save("accounts/april-link.dat", "april figures");

    EXPECT_TRUE(fs::is_symlink("current.dat"));
    EXPECT_TRUE(fs::is_symlink("chained.dat"));
    EXPECT_EQ(readFileBytes("accounts/march.dat"), "march figures");
    EXPECT_TRUE(fs::is_symlink("accounts/april-link.dat"));
    EXPECT_EQ(readFileBytes("april.dat"), "april figures");
    EXPECT_EQ(fileNamesIn("accounts"), (std::vector<std::string>{"april-link.dat", "march.dat"}));
}

TEST_F(SafeFileWriterTest, ALinkThatLoopsIsABadFileName)
{
    fs::create_symlink("b.dat", "a.dat");
    fs::create_symlink("a.dat", "b.dat");
    FileChannel channel;
    expectFailure(FailureKind::BadFileName, [&] { channel.openForWriting("a.dat"); });
}

TEST_F(SafeFileWriterTest, AReplacedFileKeepsItsModeOwnerAndGroup)
{
    writeFileBytes("shared.dat", "earlier");
    ::chmod("shared.dat", 0640);
    const bool mayGiveAway = ::geteuid() == 0;
    if (mayGiveAway) {
        ASSERT_EQ(::chown("shared.dat", 4321, 8765), 0);
    }

    save("shared.dat", "later");

    struct stat status {};
    ASSERT_EQ(::stat("shared.dat", &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640U);
    if (mayGiveAway) {
        EXPECT_EQ(status.st_uid, 4321U);
        EXPECT_EQ(status.st_gid, 8765U);
    }
    EXPECT_EQ(readFileBytes("shared.dat"), "later");
}

// In a sticky directory anyone may write, a link is followed only when it belongs to the user
// or to the directory's owner; any other link may have been planted to make the save replace a
// file of the user's choosing.
TEST_F(SafeFileWriterTest, ALinkPlantedInASharedStickyDirectoryIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    constexpr uid_t Other = 4321;
    struct Case {
        const char* name;
        mode_t directoryMode;
        uid_t directoryOwner;
        uid_t linkOwner;
        bool followed;
    };
    const Case cases[] = {
        {"planted", 01777, 0, Other, false},
        {"mine", 01777, 0, 0, true},
        {"directory-owners", 01777, Other, Other, true},
        {"not-sticky", 0777, 0, Other, true},
        {"not-world-writable", 01775, 0, Other, true},
    };
    for (const Case& c : cases) {
        const std::string shared = std::string(c.name) + "-shared";
        const std::string target = std::string(c.name) + "-important.txt";
        writeFileBytes(target, "kept");
        fs::create_directory(shared);
        ASSERT_EQ(::chown(shared.c_str(), c.directoryOwner, 0), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.directoryMode), 0);
        const std::string link = shared + "/r.txt";
        fs::create_symlink("../" + target, link);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, 0), 0);

        if (c.followed) {
            save(link, "report");
            EXPECT_EQ(readFileBytes(target), "report") << c.name;
        } else {
            EXPECT_THROW(save(link, "report"), Failure) << c.name;
            EXPECT_EQ(readFileBytes(target), "kept") << c.name;
        }
        EXPECT_TRUE(fs::is_symlink(link)) << c.name;
        EXPECT_EQ(fileNamesIn(shared), std::vector<std::string>{"r.txt"}) << c.name;
    }
}

// A child saving over and over is killed at random moments. Only the hidden name a replacement
// holds between two system calls may outlast it, and the next save in the directory removes it.
TEST_F(SafeFileWriterTest, SavesKilledAtAnyMomentLeaveNoTemporary)
{
    const std::string figures(3000, 'x');
    writeFileBytes("accounts.dat", figures);
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    for (int kill = 0; kill < 150; ++kill) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (;;)
                save("accounts.dat", figures);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_EQ(readFileBytes("accounts.dat"), figures);
        const std::string killedOwn = ".tallorandivex-" + std::to_string(saver) + "-";
        for (const std::string& name : fileNamesIn("."))
            ASSERT_TRUE(name == "accounts.dat" || name.rfind(killedOwn, 0) == 0) << name << " after kill " << kill;
        save("other.dat", "x");
        ASSERT_EQ(fileNamesIn("."), (std::vector<std::string>{"accounts.dat", "other.dat"})) << "after kill " << kill;
        fs::remove("other.dat");
    }
}

} // namespace
