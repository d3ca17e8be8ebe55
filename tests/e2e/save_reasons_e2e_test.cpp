// A failed save says why: the save error's texts as they were, and at row 18 the name as typed
// with the system's own words, centred as the main screen centres its title.
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using e2e::SessionOptions;
using e2e::TerminalSession;

namespace {

namespace fs = std::filesystem;

// Nobody's user and group, to run the program as where the tests run as root.
constexpr uid_t Nobody = 65534;

void saveAndExpectReason(TerminalSession& session, std::string_view typed, std::string_view reason)
{
    ASSERT_NO_FATAL_FAILURE(e2e::startAtMainMenu(session));
    e2e::typeAndWait(session, "4");
    session.type(std::string(typed) + "\r");
    ASSERT_TRUE(session.waitForIdle());
    if (session.screenContains("already exists. Replace it? (Y/N)"))
        session.type("y");
    ASSERT_TRUE(session.waitForText(12, 20, "ERROR! BAD FILE NAME OR OTHER SAVE ERROR")) << session.screenDump();
    // The screen may reach the terminal in more than one piece.
    EXPECT_TRUE(session.waitForText(14, 22, "PRESS ANY KEY TO RETURN TO MAIN MENU")) << session.screenDump();
    // Half a column goes to the even neighbour.
    const double column = std::nearbyint((80.0 - static_cast<double>(reason.size())) / 2 + 1);
    const auto left = static_cast<std::size_t>(column) - 1;
    EXPECT_TRUE(session.waitForText(18, static_cast<int>(column), reason)) << session.screenDump();
    EXPECT_EQ(session.rowText(18),
              std::string(left, ' ') + std::string(reason) + std::string(80 - left - reason.size(), ' '))
        << session.screenDump();
    e2e::typeAndWait(session, "x");
    EXPECT_EQ(session.text(6, 1, 25), "1) Balance Bank Statement") << session.screenDump();
}

TEST(SaveReason, IntoAMissingDirectory)
{
    TerminalSession session;
    saveAndExpectReason(session, "/nonexistent/x.kif", "/nonexistent/x.kif: No such file or directory");
}

TEST(SaveReason, OntoAReadOnlyFile)
{
    TemporaryDirectory directory(TemporaryDirectory::Use::Apart, "tallorandivex-read-only");
    writeFileBytes(directory.path() / "march.kif", "earlier");
    fs::permissions(directory.path() / "march.kif", fs::perms::owner_read | fs::perms::group_read);
    SessionOptions options;
    options.directory = directory.path();
    if (::geteuid() == 0) {
        // Root may write any file: the program runs as nobody, in a directory of nobody's.
        if (::access("/usr/bin/setpriv", X_OK) != 0)
            GTEST_SKIP() << "running as root, and setpriv (package util-linux) is not installed to run as nobody";
        ASSERT_EQ(::chown(directory.path().c_str(), Nobody, Nobody), 0) << std::strerror(errno);
        ASSERT_EQ(::chown((directory.path() / "march.kif").c_str(), Nobody, Nobody), 0) << std::strerror(errno);
        options.arguments = {"--reuid=65534", "--regid=65534", "--clear-groups", options.program.string()};
        options.program = "/usr/bin/setpriv";
    }
    TerminalSession session(options);
    saveAndExpectReason(session, "march.kif", "march.kif: Permission denied");
    EXPECT_EQ(readFileBytes(directory.path() / "march.kif"), "earlier");
}

// A file's extended attributes (its ACL among them) that the new file cannot be given, for want of
// room on the disk, make a failed save: the file stays as it was, attributes and all.
TEST(SaveReason, OntoAFileWhoseAttributesCannotBeKept)
{
    TemporaryDirectory directory(TemporaryDirectory::Use::Apart, "tallorandivex-attributes");
    const fs::path file = directory.path() / "march.kif";
    writeFileBytes(file, "earlier");
    if (::setxattr(file.c_str(), "user.origin", "bank", 4, 0) != 0)
        GTEST_SKIP() << "the file system of " << directory.path()
                     << " keeps no user attributes: " << std::strerror(errno);
    SessionOptions options;
    options.directory = directory.path();
    options.environment["LD_PRELOAD"] = FAILING_ATTRIBUTE_COPY;
    options.environment["ASAN_OPTIONS"] = "verify_asan_link_order=0"; // the preloaded library comes first
    TerminalSession session(options);

    saveAndExpectReason(session, "march.kif", "march.kif: No space left on device");

    EXPECT_EQ(readFileBytes(file), "earlier");
    char origin[8] = {};
    EXPECT_EQ(::getxattr(file.c_str(), "user.origin", origin, sizeof origin), 4);
    EXPECT_STREQ(origin, "bank");
    EXPECT_EQ(fileNamesIn(directory.path()), std::vector<std::string>{"march.kif"});
}

SessionOptions withFailingFileSync(const fs::path& directory, const char* which)
{
    SessionOptions options;
    options.directory = directory;
    options.environment["LD_PRELOAD"] = FAILING_FILE_SYNC;
    options.environment["TALLORANDIVEX_FAILING_SYNC"] = which;
    options.environment["ASAN_OPTIONS"] = "verify_asan_link_order=0"; // the preloaded library comes first
    return options;
}

// The new file of a save cannot be synced: the save fails, the earlier file is as it was and
// nothing is left beside it.
TEST(SaveReason, OntoAFileWhenTheNewFileCannotBeSynced)
{
    TemporaryDirectory directory(TemporaryDirectory::Use::Apart, "tallorandivex-sync");
    writeFileBytes(directory.path() / "march.kif", "earlier");
    TerminalSession session(withFailingFileSync(directory.path(), "new"));

    saveAndExpectReason(session, "march.kif", "march.kif: Input/output error");

    EXPECT_EQ(readFileBytes(directory.path() / "march.kif"), "earlier");
    EXPECT_EQ(fileNamesIn(directory.path()), std::vector<std::string>{"march.kif"});
}

// A file with two names rewritten in place that cannot be synced: the save fails and the complete
// copy stays beside it.
TEST(SaveReason, OntoAHardLinkedFileThatCannotBeSyncedOnceRewritten)
{
    TemporaryDirectory directory(TemporaryDirectory::Use::Apart, "tallorandivex-sync");
    writeFileBytes(directory.path() / "march.kif", "earlier");
    fs::create_hard_link(directory.path() / "march.kif", directory.path() / "april.kif");
    TerminalSession session(withFailingFileSync(directory.path(), "linked"));

    saveAndExpectReason(session, "march.kif", "march.kif: Input/output error");

    EXPECT_EQ(fileNamesIn(directory.path()),
              (std::vector<std::string>{"april.kif", "march.kif", "march.kif.tallorandivex-new"}));
    EXPECT_EQ(readFileBytes(directory.path() / "march.kif.tallorandivex-new").size(), 367U) << "the copy is whole";
}

// A save cut short while it rewrites a file with two names in place leaves the complete copy
// beside it, readable by the user alone: the file's ACL, which the copy lacks, may keep the
// figures from others that its mode alone would let in.
TEST(SaveReason, OntoAHardLinkedFileThatFailsWhileRewritten)
{
    TemporaryDirectory directory(TemporaryDirectory::Use::Apart, "tallorandivex-rewrite");
    writeFileBytes(directory.path() / "march.kif", "earlier");
    ::chmod((directory.path() / "march.kif").c_str(), 0664);
    fs::create_hard_link(directory.path() / "march.kif", directory.path() / "april.kif");
    SessionOptions options;
    options.directory = directory.path();
    options.environment["LD_PRELOAD"] = FAILING_REWRITE;
    options.environment["ASAN_OPTIONS"] = "verify_asan_link_order=0"; // the preloaded library comes first
    TerminalSession session(options);

    saveAndExpectReason(session, "march.kif", "march.kif: Input/output error");

    const fs::path copy = directory.path() / "march.kif.tallorandivex-new";
    EXPECT_EQ(fileNamesIn(directory.path()),
              (std::vector<std::string>{"april.kif", "march.kif", "march.kif.tallorandivex-new"}));
    EXPECT_EQ(readFileBytes(copy).size(), 367U) << "the copy is whole";
    struct stat status {};
    ASSERT_EQ(::stat(copy.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600U);
}

// A file system of a few pages mounted on a directory, in a mount namespace of this test's own
// so that nothing outside sees it, and filled to the last byte.
class FullFileSystem {
public:
    explicit FullFileSystem(const fs::path& at) : at_(at)
    {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=16k") != 0) {
            error_ = std::strerror(errno);
            return;
        }
        mounted_ = true;
        const int filler = ::open((at / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(4096, 'f');
        while (filler >= 0 && ::write(filler, block.data(), block.size()) > 0) {
        }
        while (filler >= 0 && ::write(filler, block.data(), 1) > 0) {
        }
        if (filler >= 0)
            ::close(filler);
    }
    ~FullFileSystem()
    {
        if (mounted_)
            ::umount2(at_.c_str(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    // Why it could not be mounted, if so.
    const std::string& error() const { return error_; }

private:
    fs::path at_;
    bool mounted_ = false;
    std::string error_;
};

TEST(SaveReason, OntoAFullFileSystem)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system to fill needs root";
    TemporaryDirectory directory(TemporaryDirectory::Use::Apart, "tallorandivex-full");
    const FullFileSystem full(directory.path());
    if (!full.error().empty())
        GTEST_SKIP() << "a small file system cannot be mounted here: " << full.error();
    SessionOptions options;
    options.directory = directory.path();
    TerminalSession session(options);
    saveAndExpectReason(session, "march.kif", "march.kif: No space left on device");
    EXPECT_FALSE(fs::exists(directory.path() / "march.kif"));
}

} // namespace
