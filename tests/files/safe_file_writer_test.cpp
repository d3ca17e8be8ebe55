#include "failure/failure.h"
#include "files/file_channel.h"
#include "files/file_lock.h"
#include "files/unique_fd.h"
#include "support/expect_failure.h"
#include "support/few_free_descriptors.h"
#include "support/file_bytes.h"
#include "support/lowered_limit.h"
#include "support/plain_name.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <iterator>
#include <linux/fs.h>
#include <optional>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

void save(const std::string& name, const std::string& bytes)
{
    FileChannel channel;
    channel.openForWriting(plainName(name));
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
    expectFailure(FailureKind::BadFileName, [&] { channel.openForWriting(plainName("a.dat")); });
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

// A directory shared with another user, and whether what that user could have put in it (a link,
// a file) is followed or rewritten: in a sticky directory anyone may write, only what belongs to
// the user saving or to the directory's owner.
struct SharedDirectoryCase {
    const char* name;
    mode_t directoryMode;
    uid_t directoryOwner;
    uid_t owner; // of the link or the file in it
    bool trusted;
};
constexpr uid_t OtherUser = 4321;
const SharedDirectoryCase SharedDirectoryCases[] = {
    {"planted", 01777, 0, OtherUser, false},
    {"mine", 01777, OtherUser, 0, true},
    {"directory-owners", 01777, OtherUser, OtherUser, true},
    {"not-sticky", 0777, 0, OtherUser, true},
    {"not-world-writable", 01775, 0, OtherUser, true},
};

// A link another user planted may point the save at a file of their choosing.
TEST_F(SafeFileWriterTest, ALinkPlantedInASharedStickyDirectoryIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    for (const SharedDirectoryCase& c : SharedDirectoryCases) {
        const std::string shared = std::string(c.name) + "-shared";
        const std::string target = std::string(c.name) + "-important.txt";
        writeFileBytes(target, "kept");
        fs::create_directory(shared);
        ASSERT_EQ(::chown(shared.c_str(), c.directoryOwner, 0), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.directoryMode), 0);
        const std::string link = shared + "/r.txt";
        fs::create_symlink("../" + target, link);
        ASSERT_EQ(::lchown(link.c_str(), c.owner, 0), 0);

        if (c.trusted) {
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

// Every link on the way to the file is followed by that rule, a link to a directory in the middle
// of the name as much as the last part.
TEST_F(SafeFileWriterTest, ALinkToADirectoryPlantedOnTheWayIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    for (const SharedDirectoryCase& c : SharedDirectoryCases) {
        const std::string shared = std::string(c.name) + "-shared";
        const std::string work = std::string(c.name) + "-work";
        fs::create_directories(shared + "/inner");
        ASSERT_EQ(::chown(shared.c_str(), c.directoryOwner, 0), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.directoryMode), 0);
        fs::create_directory(work);
        fs::create_symlink("../" + work, shared + "/work");
        ASSERT_EQ(::lchown((shared + "/work").c_str(), c.owner, 0), 0);

        for (const std::string& name : {shared + "/work/m.kif", shared + "/inner/../work/./m.kif"}) {
            if (c.trusted) {
                save(name, "figures");
                EXPECT_EQ(readFileBytes(work + "/m.kif"), "figures") << name;
            } else {
                expectFailure(FailureKind::PermissionDenied, [&] { save(name, "figures"); });
                EXPECT_TRUE(fs::is_empty(work)) << name;
            }
        }
    }
}

// An access ACL in the kernel's form: USER_OBJ rw-, USER (the user given) rw-, GROUP_OBJ with the
// permissions given, MASK rw-, OTHER ---.
std::string accessAclNaming(uid_t user, std::uint32_t groupPermissions = 4)
{
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes += static_cast<char>((value >> (8 * byte)) & 0xFF);
    };
    put(2, 4); // the version
    const std::uint32_t noId = 0xFFFFFFFF;
    const std::uint32_t entries[][3] = {
        {0x01, 6, noId}, {0x02, 6, user}, {0x04, groupPermissions, noId}, {0x10, 6, noId}, {0x20, 0, noId}};
    for (const auto& entry : entries) {
        put(entry[0], 2);
        put(entry[1], 2);
        put(entry[2], 4);
    }
    return bytes;
}

std::optional<std::string> attributeOf(const char* file, const char* name)
{
    std::string value(4096, '\0');
    const ssize_t length = ::getxattr(file, name, value.data(), value.size());
    if (length < 0)
        return std::nullopt;
    value.resize(static_cast<std::size_t>(length));
    return value;
}

TEST_F(SafeFileWriterTest, AReplacedFileKeepsItsAclAndExtendedAttributes)
{
    writeFileBytes("shared.dat", "earlier");
    const std::string acl = accessAclNaming(4321);
    if (::setxattr("shared.dat", "user.origin", "bank", 4, 0) != 0 ||
        ::setxattr("shared.dat", "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "the file system of " << directory.path()
                     << " keeps no ACL or user attributes: " << std::strerror(errno);

    save("shared.dat", "later");

    EXPECT_EQ(readFileBytes("shared.dat"), "later");
    EXPECT_EQ(attributeOf("shared.dat", "user.origin"), "bank");
    EXPECT_EQ(attributeOf("shared.dat", "system.posix_acl_access"), acl);
    struct stat status {};
    ASSERT_EQ(::stat("shared.dat", &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0660U) << "the group bits show the ACL's mask";
}

// Runs the call in a child process as the user given, with that user's own group only; true when
// it returned without a Failure.
template <typename Call>
bool asUser(uid_t user, Call call)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
            ::_exit(2);
        try {
            call();
        } catch (const Failure&) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A user outside the file's group cannot give the new file that group: the group the file gets
// instead is given no access.
TEST_F(SafeFileWriterTest, AGroupThatCannotBeKeptGetsNoAccess)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "saving as a user outside the file's group needs root to become that user";
    constexpr uid_t User = 4321;
    constexpr gid_t UsersGroup = User; // the group asUser gives the user
    constexpr gid_t OtherGroup = 8765;
    fs::permissions(directory.path(), fs::perms::others_exec, fs::perm_options::add);
    fs::create_directory("home");
    ASSERT_EQ(::chown("home", User, UsersGroup), 0);
    writeFileBytes("home/shared.dat", "earlier");
    ASSERT_EQ(::chown("home/shared.dat", User, OtherGroup), 0);
    ASSERT_EQ(::chmod("home/shared.dat", 0664), 0);

    ASSERT_TRUE(asUser(User, [] { save("home/shared.dat", "later"); }));

    struct stat saved {};
    ASSERT_EQ(::stat("home/shared.dat", &saved), 0);
    EXPECT_EQ(readFileBytes("home/shared.dat"), "later");
    EXPECT_EQ(saved.st_gid, UsersGroup);
    EXPECT_EQ(saved.st_mode & 07777, 0604U);
}

// A user saving a file of another user's that an ACL lets them write cannot give a new file the
// owner: the file is rewritten in place, so it stays its owner's with its group, mode and ACL.
TEST_F(SafeFileWriterTest, ASharedFileOfAnotherUserStaysTheirs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "saving as another user needs root to become that user";
    constexpr uid_t Owner = 4321;
    constexpr gid_t Finance = 8765;
    constexpr uid_t Saver = 4322;
    fs::permissions(directory.path(), fs::perms::others_exec, fs::perm_options::add);
    fs::create_directory("shared");
    fs::permissions("shared", fs::perms::all);
    writeFileBytes("shared/ledger.kif", "earlier");
    ASSERT_EQ(::chown("shared/ledger.kif", Owner, Finance), 0);
    ASSERT_EQ(::chmod("shared/ledger.kif", 0660), 0);
    const std::string acl = accessAclNaming(Saver, 0);
    if (::setxattr("shared/ledger.kif", "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "the file system of " << directory.path() << " keeps no ACL: " << std::strerror(errno);

    EXPECT_TRUE(asUser(Saver, [] { save("shared/ledger.kif", "later"); }));

    EXPECT_EQ(readFileBytes("shared/ledger.kif"), "later");
    struct stat saved {};
    ASSERT_EQ(::stat("shared/ledger.kif", &saved), 0);
    EXPECT_EQ(saved.st_uid, Owner);
    EXPECT_EQ(saved.st_gid, Finance);
    EXPECT_EQ(saved.st_mode & 07777, 0660U);
    EXPECT_EQ(attributeOf("shared/ledger.kif", "system.posix_acl_access"), acl);
    EXPECT_EQ(fileNamesIn("shared"), std::vector<std::string>{"ledger.kif"});
}

// In a sticky directory anyone may write, a file of another user (not the directory's owner) may
// have been planted there: it is never rewritten in place, where it would stay theirs with the
// figures in it.
TEST_F(SafeFileWriterTest, AFilePlantedInASharedStickyDirectoryIsNotRewrittenInPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    for (const SharedDirectoryCase& c : SharedDirectoryCases) {
        const std::string shared = std::string(c.name) + "-shared";
        fs::create_directory(shared);
        ASSERT_EQ(::chown(shared.c_str(), c.directoryOwner, 0), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.directoryMode), 0);
        const std::string file = shared + "/m.kif";
        writeFileBytes(file, "planted");
        ASSERT_EQ(::chown(file.c_str(), c.owner, 0), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
        fs::create_hard_link(file, shared + "/second-name");

        if (c.trusted) {
            save(file, "figures");
            EXPECT_EQ(readFileBytes(file), "figures") << c.name;
        } else {
            const Failure failure = expectFailure(FailureKind::PermissionDenied, [&] { save(file, "figures"); });
            EXPECT_EQ(failure.reason(), file + ": Permission denied") << c.name;
            EXPECT_EQ(readFileBytes(file), "planted") << c.name;
        }
        EXPECT_EQ(fileNamesIn(shared), (std::vector<std::string>{"m.kif", "second-name"})) << c.name;
    }
}

// A save in a current directory that has been removed says so, in place of whatever the system
// reports for a file created there.
TEST_F(SafeFileWriterTest, ASaveInARemovedDirectorySaysTheDirectoryIsGone)
{
    fs::create_directory("gone");
    fs::current_path("gone");
    fs::remove(directory.path() / "gone");

    for (const char* name : {"m.kif", "./m.kif"}) {
        const Failure failure = expectFailure(FailureKind::PathNotFound, [&] { save(name, "figures"); });
        EXPECT_EQ(failure.reason(), std::string(name) + ": The directory no longer exists");
    }
}

TEST_F(SafeFileWriterTest, EveryHardLinkShowsTheNewFigures)
{
    writeFileBytes("march.dat", "earlier figures");
    fs::create_directory("copies");
    fs::create_hard_link("march.dat", "copies/march.dat");

    save("march.dat", "later");

    EXPECT_EQ(readFileBytes("march.dat"), "later");
    EXPECT_EQ(readFileBytes("copies/march.dat"), "later");
    EXPECT_EQ(fs::hard_link_count("march.dat"), 2U);
    EXPECT_EQ(fileNamesIn("."), (std::vector<std::string>{"copies", "march.dat"})) << "the copy beside it is gone";
    EXPECT_EQ(fileNamesIn("copies"), std::vector<std::string>{"march.dat"});
}

// A rewrite in place that cannot be completed fails before it touches the file.
TEST_F(SafeFileWriterTest, AHardLinkedFileThatCannotTakeTheNewFiguresIsLeftAsItWas)
{
    writeFileBytes("march.dat", "earlier");
    fs::create_hard_link("march.dat", "april.dat");
    {
        const LoweredLimit fileSize(RLIMIT_FSIZE, 100);
        EXPECT_THROW(save("march.dat", std::string(200, 'x')), Failure);
    }
    EXPECT_EQ(readFileBytes("march.dat"), "earlier");
    EXPECT_EQ(fileNamesIn("."), (std::vector<std::string>{"april.dat", "march.dat"}));
}

// Short of descriptors (`ulimit -n`), a save either leaves the earlier file or puts the new one in
// place and says it saved: never the new file behind a failure.
TEST_F(SafeFileWriterTest, ShortOfDescriptorsASaveInPlaceIsASave)
{
    for (int free = 0; free <= 3; ++free) {
        const std::string name = "march" + std::to_string(free) + ".dat";
        writeFileBytes(name, "earlier");
        bool failed = false;
        try {
            const FewFreeDescriptors scarce(free);
            save(name, "later");
        } catch (const Failure&) {
            failed = true;
        }
        EXPECT_EQ(readFileBytes(name), failed ? "earlier" : "later") << free << " free";
    }
    EXPECT_EQ(readFileBytes("march2.dat"), "later") << "two are enough: the file replaced, locked, and the new one";
}

// While another program holds a lock on it (reading it, say), a file with several names is not
// rewritten: the save fails and says why, with nothing touched and nothing left beside it.
TEST_F(SafeFileWriterTest, AHardLinkedFileLockedByAReaderIsLeftAsItWas)
{
    writeFileBytes("march.dat", "earlier");
    fs::create_hard_link("march.dat", "april.dat");
    const UniqueFd reader(::open("march.dat", O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(reader.get(), LOCK_SH), 0);

    const Failure failure = expectFailure(FailureKind::General, [] { save("march.dat", "later"); });

    EXPECT_EQ(failure.reason(), "march.dat: Locked by another program");
    EXPECT_EQ(readFileBytes("march.dat"), "earlier");
    EXPECT_EQ(fileNamesIn("."), (std::vector<std::string>{"april.dat", "march.dat"}));
}

// Sets the file's append-only flag (chattr +a) for the life of the object.
class AppendOnly {
public:
    explicit AppendOnly(const char* name) : file_(::open(name, O_RDONLY | O_CLOEXEC))
    {
        int flags = 0;
        if (!file_ || ::ioctl(file_.get(), FS_IOC_GETFLAGS, &flags) != 0)
            return;
        flags |= FS_APPEND_FL;
        set_ = ::ioctl(file_.get(), FS_IOC_SETFLAGS, &flags) == 0;
    }
    ~AppendOnly()
    {
        int flags = 0;
        if (set_ && ::ioctl(file_.get(), FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_APPEND_FL;
            ::ioctl(file_.get(), FS_IOC_SETFLAGS, &flags);
        }
    }
    AppendOnly(const AppendOnly&) = delete;
    AppendOnly& operator=(const AppendOnly&) = delete;

    bool isSet() const { return set_; }

private:
    UniqueFd file_;
    bool set_ = false;
};

// A file that cannot be rewritten at all leaves no copy beside it, however often it is tried.
TEST_F(SafeFileWriterTest, AHardLinkedFileThatCannotBeOpenedForTheRewriteLeavesNoCopy)
{
    writeFileBytes("march.dat", "earlier");
    fs::create_hard_link("march.dat", "april.dat");
    const AppendOnly appendOnly("march.dat");
    if (!appendOnly.isSet())
        GTEST_SKIP() << "the append-only flag cannot be set here (it needs root and ext2/3/4, XFS or Btrfs): "
                     << std::strerror(errno);

    for (int attempt = 0; attempt < 3; ++attempt)
        expectFailure(FailureKind::PermissionDenied, [] { save("march.dat", "later"); });

    EXPECT_EQ(readFileBytes("march.dat"), "earlier");
    EXPECT_EQ(fileNamesIn("."), (std::vector<std::string>{"april.dat", "march.dat"}));
}

// In a sticky directory anyone may write to, another user's directory on the way swapped for a
// link of theirs after the save began is not followed: the file lands in the directory resolved.
TEST_F(SafeFileWriterTest, InASharedDirectoryALinkPlantedAfterTheStartIsNotFollowed)
{
    constexpr uid_t AnotherUser = 65534;
    fs::create_directory("shared");
    fs::permissions("shared", fs::perms::all | fs::perms::sticky_bit);
    fs::create_directory("shared/theirs");
    ASSERT_EQ(::chown("shared/theirs", AnotherUser, AnotherUser), 0);
    fs::create_directory("mine");
    FileChannel channel;
    channel.openForWriting(plainName("shared/theirs/m.kif"));
    channel.write("figures");

    fs::rename("shared/theirs", "shared/moved");
    fs::create_directory_symlink("../mine", "shared/theirs");
    ASSERT_EQ(::lchown("shared/theirs", AnotherUser, AnotherUser), 0);
    channel.close();

    EXPECT_EQ(fileNamesIn("mine"), std::vector<std::string>{});
    EXPECT_EQ(readFileBytes("shared/moved/m.kif"), "figures");
}

// The question whether to replace a file and its replacement are one step: a file put in place of
// the one checked, before it is locked, is not replaced.
TEST_F(SafeFileWriterTest, AFilePutInPlaceOfTheOneCheckedIsNotReplaced)
{
    writeFileBytes("m.dat", "loaded");
    FileChannel channel;
    const std::optional<FileIdentity> checked = channel.identityOf(plainName("m.dat"));
    ASSERT_TRUE(checked);
    save("m.dat", "the other copy's");
    EXPECT_FALSE(channel.openForReplacing(plainName("m.dat"), checked));
    EXPECT_FALSE(channel.isOpen());

    save("new.dat", "made meanwhile");
    EXPECT_FALSE(channel.openForReplacing(plainName("new.dat"), std::nullopt)) << "no file was there when checked";
    EXPECT_EQ(readFileBytes("m.dat"), "the other copy's");
    EXPECT_EQ(readFileBytes("new.dat"), "made meanwhile");
    EXPECT_EQ(fileNamesIn("."), (std::vector<std::string>{"m.dat", "new.dat"}));
}

// Two saves of one file at once: the second waits for the first to put its file in place, then
// finds the file changed. The same for a file with two names, rewritten in place.
TEST_F(SafeFileWriterTest, ASaveWaitingForAnotherFindsTheFileItCheckedChanged)
{
    for (const bool hardLinked : {false, true}) {
        writeFileBytes("m.dat", "loaded");
        if (hardLinked)
            fs::create_hard_link("m.dat", "other-name.dat");
        const std::optional<FileIdentity> checked = FileChannel().identityOf(plainName("m.dat"));
        FileChannel first;
        ASSERT_TRUE(first.openForReplacing(plainName("m.dat"), checked));
        first.write("first copy's figures");
        bool secondOpened = true;
        std::thread second([&] {
            FileChannel channel;
            secondOpened = channel.openForReplacing(plainName("m.dat"), checked);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        first.close();
        second.join();
        EXPECT_FALSE(secondOpened) << (hardLinked ? "in place" : "renamed");
        EXPECT_EQ(readFileBytes("m.dat"), "first copy's figures");
        fs::remove("m.dat");
        fs::remove("other-name.dat");
    }
}

// Eight programs save one file with two names at once, over and over, while a ninth reads it:
// every reading finds one whole version, and so does the file at the end.
TEST_F(SafeFileWriterTest, SavesOfAHardLinkedFileAtOnceNeverMixAndAReaderSeesOneWhole)
{
    constexpr int Savers = 8;
    std::vector<std::string> versions;
    versions.reserve(Savers);
    for (int saver = 0; saver < Savers; ++saver)
        versions.emplace_back(static_cast<std::size_t>(500 + 700 * saver), static_cast<char>('a' + saver));
    writeFileBytes("march.dat", versions.front());
    fs::create_hard_link("march.dat", "april.dat");
    const auto isAVersion = [&versions](const std::string& bytes) {
        return std::find(versions.begin(), versions.end(), bytes) != versions.end();
    };

    std::vector<pid_t> savers;
    for (int saver = 0; saver < Savers; ++saver) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each save holds the file locked until its copy is in place, so eight savers take
            // turns; one passed over for the lock's whole bound (on a loaded machine) saves again.
            const std::string passedOver = lockedByAnotherProgram().what();
            for (int round = 0, tries = 0; round < 40; ++round) {
                try {
                    save("march.dat", versions[static_cast<std::size_t>(saver)]);
                } catch (const Failure& failure) {
                    if (failure.what() != passedOver || ++tries > 10)
                        ::_exit(1);
                    --round;
                }
            }
            ::_exit(0);
        }
        savers.push_back(child);
    }
    int readings = 0;
    int mixed = 0;
    for (int running = Savers; running > 0;) {
        FileChannel channel;
        std::istream& in = channel.openForReading(plainName("april.dat"));
        const std::string read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        channel.close();
        if (!isAVersion(read) && mixed++ == 0) {
            ADD_FAILURE() << "reading " << readings << " found " << read.size() << " bytes starting "
                          << read.substr(0, 1) << " and ending " << read.substr(read.size() - 1);
        }
        ++readings;
        for (int status = 0; ::waitpid(-1, &status, WNOHANG) > 0; --running)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    EXPECT_EQ(mixed, 0) << "of " << readings << " readings";
    EXPECT_TRUE(isAVersion(readFileBytes("march.dat")));
    EXPECT_EQ(fs::hard_link_count("march.dat"), 2U);
    EXPECT_EQ(fileNamesIn("."), (std::vector<std::string>{"april.dat", "march.dat"}));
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
