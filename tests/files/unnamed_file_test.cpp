/*
 * Runs UnnamedFile through its order of calls, which is create, write, finish, then link or
 * replace, and looks at the directory afterwards. The parameterized tests run once for each way of
 * creating the file and expect the same outcome. Names are relative, so the tests count on "."
 * holding nothing but what they put there. The last test covers what creating a file does to names
 * left by other processes.
 */
#include "files/unnamed_file.h"
#include "support/few_free_descriptors.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

// Outside the unnamed namespace, where the test framework looks for it: by the enclosing
// namespace of the creation's type.
static void PrintTo(UnnamedFile::Creation creation, std::ostream* out)
{
    *out << (creation == UnnamedFile::Creation::HiddenName ? "under a hidden name" : "unnamed where possible");
}

namespace {

namespace fs = std::filesystem;
using Creation = UnnamedFile::Creation;

// Keeps the permission bits with set-user-ID, set-group-ID and sticky, and drops the file type.
// The status starts zeroed, so a failed stat gives 0 besides the reported failure.
unsigned modeOf(const char* name)
{
    struct stat status {};
    EXPECT_EQ(::stat(name, &status), 0) << name;
    return status.st_mode & 07777U;
}

// Both ways of creating the file behave alike; the hidden name is the way of file systems
// without unnamed files.
class UnnamedFileTest : public testing::TestWithParam<Creation> {
protected:
    TemporaryDirectory directory;
};

TEST_P(UnnamedFileTest, ALinkNeverReplacesAndTheFileIsOnlyThereOnceNamed)
{
    writeFileBytes("taken", "earlier");
    {
        UnnamedFile file(".", 0640, GetParam());
        file.write("new figures");
        file.finish();
        // A refused link must leave the file usable, as the same object is linked under a free
        // name next.
        EXPECT_FALSE(file.linkAs("./taken"));
        EXPECT_EQ(readFileBytes("taken"), "earlier");
        EXPECT_TRUE(file.linkAs("./free"));
    }
    EXPECT_EQ(readFileBytes("free"), "new figures");
    // A umask of 022 or 027 clears no bit of 0640, so under either the mode arrives whole.
    EXPECT_EQ(modeOf("free"), 0640U);
    EXPECT_EQ(fileNamesIn("."), (std::vector<std::string>{"free", "taken"}));
}

TEST_P(UnnamedFileTest, ReplacingPutsTheFileInPlaceAndLeavesNothingElse)
{
    writeFileBytes("accounts.dat", "earlier");
    UnnamedFile file(".", 0600, GetParam());
    file.write("later");
    file.finish();
    file.replace("./accounts.dat");
    EXPECT_EQ(readFileBytes("accounts.dat"), "later");
    // Listed while the file object still lives, so replace itself must leave no second name, not
    // the destructor.
    EXPECT_EQ(fileNamesIn("."), std::vector<std::string>{"accounts.dat"});
}

TEST_P(UnnamedFileTest, AFileNeverPutInPlaceLeavesNothing)
{
    {
        UnnamedFile file(".", 0600, GetParam());
        file.write("abandoned");
    }
    // Listed after the block, as under a hidden name it is the destructor that has to remove the
    // file.
    EXPECT_TRUE(fileNamesIn(".").empty());
}

TEST_P(UnnamedFileTest, AMissingDirectoryIsTheSystemsError)
{
    try {
        UnnamedFile file("./missing", 0600, GetParam());
        ADD_FAILURE() << "created";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), ENOENT);
    }
}

// Short of descriptors (`ulimit -n`), a file either fails before it has its name or has it and
// says so: the name is never in place behind a failure.
TEST_P(UnnamedFileTest, AFileInPlaceIsNeverAFailureHoweverFewDescriptorsAreFree)
{
    for (int free = 0; free <= 3; ++free) {
        for (const bool replacing : {false, true}) {
            const std::string name = "./" + std::to_string(free) + (replacing ? "-replaced" : "-linked");
            if (replacing)
                writeFileBytes(name, "earlier");
            bool failed = false;
            try {
                // Declared before the file and inside the try, so the descriptors are free again
                // before the handler and the checks below, which open files themselves.
                const FewFreeDescriptors scarce(free);
                UnnamedFile file(".", 0600, GetParam());
                file.write("later");
                file.finish();
                if (replacing)
                    file.replace(name);
                else
                    EXPECT_TRUE(file.linkAs(name));
            } catch (const std::system_error& error) {
                EXPECT_EQ(error.code().value(), EMFILE) << name;
                failed = true;
            }
            // Holds in both directions: a failure with "later" in place is as wrong as a success
            // without it.
            EXPECT_EQ(readFileBytes(name) == "later", !failed) << name << (failed ? " failed" : " succeeded");
            if (!replacing) {
                EXPECT_EQ(fs::exists(name), !failed) << name;
            }
        }
    }
    EXPECT_FALSE(fs::exists("./0-linked")) << "with no descriptor free nothing is created";
    EXPECT_TRUE(fs::exists("./1-linked")) << "one descriptor is enough";
}

INSTANTIATE_TEST_SUITE_P(Creations, UnnamedFileTest,
                         testing::Values(Creation::UnnamedWherePossible, Creation::HiddenName),
                         [](const testing::TestParamInfo<Creation>& creation) {
                             // Test names take letters, digits and underscores, so the wording of
                             // PrintTo, with its blanks, can't serve here.
                             return creation.param == Creation::HiddenName ? "HiddenName" : "Unnamed";
                         });

TEST(UnnamedFileTidying, HiddenNamesOfEndedWritersGoAndOthersStay)
{
    TemporaryDirectory directory;
    // Gives a process number that has surely been in use and has ended. The child leaves by _exit,
    // so it runs none of the test program's exit handlers, and the wait matters because an ended
    // child keeps its number until it is reaped.
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string endedName = ".tallorandivex-" + std::to_string(ended) + "-abcdef";
    // The parent of the test program stands for another writer that is still running.
    const std::string runningName = ".tallorandivex-" + std::to_string(::getppid()) + "-abcdef";
    writeFileBytes(endedName, "left by a kill");
    writeFileBytes(runningName, "being written");
    writeFileBytes(".tallorandivex-notes", "the user's own");

    // Creating a file is what tidies the directory. It is still open at the listing below, which
    // has no room for a name of its own.
    UnnamedFile file(".", 0600);

    std::vector<std::string> staying{".tallorandivex-notes", runningName};
    std::sort(staying.begin(), staying.end());
    EXPECT_EQ(fileNamesIn("."), staying);
}

} // namespace
