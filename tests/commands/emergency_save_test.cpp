/*
 * Checks the copy of unsaved figures that saveUnsavedWork writes: its name, place, content and
 * mode, and what is left when it cannot be written. Tests put figures into a HeadlessApp, often
 * after naming a data file through useDataFile, and then examine the files in a temporary
 * directory. The places tried are the data file's name with .save, the program's own name, and
 * that name in the home directory. Limits on file size and descriptors, vanished directories and
 * competing processes provoke the harder cases.
 */
#include "commands/emergency_save.h"
#include "failure/failure.h"
#include "formats/data_file.h"
#include "support/environment_setting.h"
#include "support/expect_failure.h"
#include "support/few_free_descriptors.h"
#include "support/file_bytes.h"
#include "support/headless_app.h"
#include "support/lowered_limit.h"
#include "support/plain_name.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads through the program's own reader, so a copy passes only if it is a data file that can be
// loaded again.
Workspace loadedFrom(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    Workspace loaded;
    EXPECT_TRUE(readDataFile(in, loaded)) << file;
    return loaded;
}

unsigned modeOf(const fs::path& file)
{
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    // The mask keeps the permission bits with the set-id and sticky bits, and drops the file type.
    return status.st_mode & 07777U;
}

// The file in use is the name, saved with no figures; the figures typed since stay.
void useDataFile(HeadlessApp& app, const FileName& name)
{
    // The order matters: savedAs runs while the workspace is empty, and the figures are put back
    // afterwards. They then differ from what counts as saved, so they are unsaved work. With no
    // figures typed, nothing differs and nothing needs saving.
    const Workspace typed = app.workspace();
    app.workspace() = Workspace{};
    app.state.savedAs(name);
    app.workspace() = typed;
}

struct EmergencySave : testing::Test {
    TemporaryDirectory directory;
    HeadlessApp app;
    void typeFigures() { app.items()[7] = {"1001", 40.25}; }
};

TEST_F(EmergencySave, NamesFollowTheDataFileAndNeverTakeAnExistingName)
{
    EXPECT_EQ(emergencyFileName(""), "TALLORANDIVEX.save");
    EXPECT_EQ(emergencyFileName("march"), "march.save");
    EXPECT_EQ(emergencyFileName("accounts/march"), "march.save") << "kept in the current directory";
    EXPECT_EQ(emergencyFileName("LPT1:"), "TALLORANDIVEX.save") << "the printer is no data file";
    writeFileBytes("march.save", "x");
    writeFileBytes("march.save.1", "x");
    useDataFile(app, plainName("march"));
    typeFigures();
    // Both march.save and march.save.1 are taken, so the next number is used and the two files
    // keep their bytes.
    EXPECT_EQ(saveUnsavedWork(app.state), "march.save.2");
    EXPECT_EQ(readFileBytes("march.save"), "x");
    EXPECT_EQ(readFileBytes("march.save.1"), "x");
}

TEST_F(EmergencySave, NothingUnsavedWritesNothing)
{
    useDataFile(app, plainName("march"));
    app.workspace().colours.normal = 3; // colours live in CONFIG.DAT, not in a data file
    EXPECT_EQ(saveUnsavedWork(app.state), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists("march.save"));
}

TEST_F(EmergencySave, UnsavedFiguresGoToAnOrdinaryDataFileThatLoadsBack)
{
    app.workspace().accountName = "Jo";
    // Together with the name above and the amount below, this covers a row with text, a row with
    // only an amount, and a negative number.
    app.items()[7] = {"1001", 40.25};
    app.items()[64].amount = -12.5;
    writeFileBytes("TALLORANDIVEX.save", "earlier");

    EXPECT_EQ(saveUnsavedWork(app.state), "TALLORANDIVEX.save.1");
    EXPECT_EQ(readFileBytes("TALLORANDIVEX.save"), "earlier");
    EXPECT_TRUE(sameFigures(loadedFrom("TALLORANDIVEX.save.1"), app.workspace()));
}

TEST(EmergencySaveInUtf8, TheFileIsNamedAsTheSystemSpellsTheDataFileName)
{
    TemporaryDirectory directory;
    HeadlessApp app(NameSpelling::Utf8);
    // Typed in the code page, where the umlaut is the byte 84 hexadecimal. On disk it takes the
    // two bytes C3 A4, and the search for a free name must use that spelling.
    useDataFile(app, FileName::typed("M\x84rz.kif", NameSpelling::Utf8));
    app.items()[1].amount = 1;
    writeFileBytes("M\xC3\xA4rz.kif.save", "earlier");

    EXPECT_EQ(saveUnsavedWork(app.state), "M\xC3\xA4rz.kif.save.1");
    EXPECT_EQ(readFileBytes("M\xC3\xA4rz.kif.save"), "earlier") << "a taken name is seen in its UTF-8 spelling";
    EXPECT_TRUE(std::filesystem::exists("M\xC3\xA4rz.kif.save.1"));
    EXPECT_FALSE(std::filesystem::exists("M\x84rz.kif.save"));
}

TEST_F(EmergencySave, AFailedWriteLeavesNoFile)
{
    app.items()[1].amount = 1;
    {
        // The data file is longer than 100 bytes, so the write fails after the file has been
        // started. The block lifts the limit again before the directory is examined.
        const LoweredLimit fileSize(RLIMIT_FSIZE, 100);
        EXPECT_THROW(saveUnsavedWork(app.state), Failure);
    }
    EXPECT_TRUE(std::filesystem::is_empty(directory.path())) << "neither the file nor a temporary is left";
}

// Short of descriptors (`ulimit -n`), the work is kept once, under the name given, or not at all
// when not even one is free.
TEST_F(EmergencySave, ShortOfDescriptorsTheCopyIsWrittenOnceOrSaidToBeLost)
{
    const EnvironmentSetting home("HOME", directory.path().string()); // one directory to look in
    typeFigures();
    for (int free = 0; free <= 3; ++free) {
        std::optional<std::string> saved;
        bool failed = false;
        try {
            // Lives only inside the try block, so the checks that follow have descriptors again;
            // listing the directory needs one itself.
            const FewFreeDescriptors scarce(free);
            saved = saveUnsavedWork(app.state);
        } catch (const Failure&) {
            failed = true;
        }
        EXPECT_EQ(failed, free == 0) << free << " free: one descriptor is enough";
        if (failed) {
            EXPECT_TRUE(fs::is_empty(directory.path())) << free << " free: a failure left a file";
        } else {
            ASSERT_TRUE(saved);
            // Comparing the whole list also catches a second copy or a temporary file left beside
            // the one reported.
            EXPECT_EQ(fileNamesIn("."), std::vector<std::string>{*saved}) << free << " free";
            // Removed so that the next round starts from an empty directory, which its check after
            // a failure relies on.
            fs::remove(*saved);
        }
    }
}

// Processes saving at the same moment in one directory each keep their own file.
TEST_F(EmergencySave, ProcessesSavingTogetherNeverOverwriteEachOther)
{
    constexpr int Savers = 8;
    // Serves as the starting signal: the children wait in read until the last writing end is
    // closed, and no byte is ever sent.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> savers;
    for (int saver = 0; saver < Savers; ++saver) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            char go = 0;
            // Returns 0 at the end of the pipe. A child that kept its inherited writing end open
            // would hold the others back and wait for itself, so each closes it first.
            [[maybe_unused]] const ssize_t got = ::read(start[0], &go, 1); // all start together
            // A different amount for each process, from 1 to 8, tells the files apart afterwards.
            app.items()[1].amount = saver + 1;
            // The child leaves through _exit on either path, so it neither goes on with the test
            // nor runs the destructors of the fixture, which belongs to the parent.
            try {
                saveUnsavedWork(app.state);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        savers.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]); // the end of the pipe starts every saver at once
    // All children must have ended before the directory is read, or a file might still be in the
    // making.
    for (const pid_t saver : savers) {
        int status = 0;
        ::waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::vector<double> kept;
    for (const auto& entry : fs::directory_iterator("."))
        kept.push_back(loadedFrom(entry.path()).items[1].amount);
    // Directory order is not fixed, so the amounts are sorted. Eight different ones mean that no
    // file replaced another and that each could be loaded.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(EmergencySave, ANameTooLongForTheFileSystemFallsBackToTheProgramsName)
{
    const std::string longest(252, 'a'); // a name may have 255 bytes: with ".save" it has 257
    // The data file itself can exist, as 252 bytes are allowed; only the name with the suffix is
    // refused.
    writeFileBytes(longest, dataFileText(Workspace{}));
    useDataFile(app, plainName(longest));
    typeFigures();

    EXPECT_EQ(saveUnsavedWork(app.state), "TALLORANDIVEX.save");
    EXPECT_TRUE(sameFigures(loadedFrom("TALLORANDIVEX.save"), app.workspace()));
}

TEST_F(EmergencySave, ACurrentDirectoryThatIsGoneFallsBackToHome)
{
    fs::create_directories("home");
    const EnvironmentSetting home("HOME", (directory.path() / "home").string());
    fs::create_directory("gone");
    // A process may stay in a directory that has been removed, but can create nothing there. The
    // paths used afterwards start from the temporary directory's path, because relative ones no
    // longer lead anywhere.
    fs::current_path("gone");
    fs::remove(directory.path() / "gone");
    typeFigures();

    const std::string expected = (directory.path() / "home" / "TALLORANDIVEX.save").string();
    EXPECT_EQ(saveUnsavedWork(app.state), expected);
    EXPECT_TRUE(sameFigures(loadedFrom(expected), app.workspace()));
}

TEST_F(EmergencySave, WhenNoPlaceTakesTheFileTheFailureSaysWhyForEach)
{
    const EnvironmentSetting home("HOME", "/nonexistent-home");
    fs::create_directory("gone");
    fs::current_path("gone");
    fs::remove(directory.path() / "gone");
    useDataFile(app, plainName("march"));
    typeFigures();

    const Failure failure = expectFailure(FailureKind::General, [&] { saveUnsavedWork(app.state); });
    // The places appear in the order they were tried, each with its own cause. The whole message
    // must match, so an extra or missing attempt fails the test.
    const std::regex expected("march\\.save: The directory no longer exists; "
                              "TALLORANDIVEX\\.save: The directory no longer exists; "
                              "/nonexistent-home/TALLORANDIVEX\\.save: No such file or directory");
    EXPECT_TRUE(std::regex_match(failure.what(), expected)) << failure.what();
}

TEST_F(EmergencySave, TheCopyIsPrivateWhateverTheDataFileAndTheUmask)
{
    struct Case {
        unsigned dataFileMode; // 0: no data file
        mode_t umask;
    };
    const Case cases[] = {{0600, 022}, {0640, 022}, {0644, 077}, {0, 022}, {0, 027}, {0, 0}, {0666, 0}};
    typeFigures();
    for (const Case& c : cases) {
        // The numbers come out in decimal: mode 0600 with umask 022 gives data384-18. As the names
        // differ, each copy gets plain .save with no number after it.
        const std::string name = "data" + std::to_string(c.dataFileMode) + "-" + std::to_string(c.umask);
        if (c.dataFileMode != 0) {
            writeFileBytes(name, "");
            ::chmod(name.c_str(), c.dataFileMode);
        }
        useDataFile(app, plainName(name));
        // Changed after the data file has its mode, and put back before the first ASSERT, which
        // could leave the function and let the umask reach later tests.
        const mode_t previous = ::umask(c.umask);
        const std::optional<std::string> saved = saveUnsavedWork(app.state);
        ::umask(previous);
        ASSERT_TRUE(saved);
        EXPECT_EQ(*saved, name + ".save");
        // Holds even for a data file of mode 0666 under a umask of 0, where copying the mode or
        // trusting the umask would open the copy to others.
        EXPECT_EQ(modeOf(*saved), 0600U) << name;
    }
}

// The copy of a private file is private even where the data file's own mode cannot be found
// from its name, or does not say it is private.
TEST_F(EmergencySave, TheCopyOfAPrivateFileIsPrivateWhereverItLands)
{
    writeFileBytes("private.kif", "");
    ::chmod("private.kif", 0600);
    // Here the directory keeps others out while the file keeps the mode it was created with, so
    // that mode alone does not show that the data is private.
    fs::create_directory("vault");
    writeFileBytes("vault/acct.kif", "");
    ::chmod("vault", 0700);
    writeFileBytes("\xE2\x82\xACuro.kif", "");
    ::chmod("\xE2\x82\xACuro.kif", 0600);
    typeFigures();

    struct Case {
        NameSpelling spelling;
        const char* dataFileName;
        const char* copy;
    };
    const Case cases[] = {
        {NameSpelling::Bytes, "privte.kif", "privte.kif.save"},                  // a file in use removed since
        {NameSpelling::Bytes, "vault/acct.kif", "acct.kif.save"},                // lands outside its private directory
        {NameSpelling::Utf8, "\xE2\x82\xACuro.kif", "\xE2\x82\xACuro.kif.save"}, // a name the code page cannot hold
    };
    // Under this umask an ordinary new file asked for with mode 0666 gets 0644, so a copy with
    // 0600 must have been given that mode by the save itself.
    const mode_t previous = ::umask(022);
    for (const Case& c : cases) {
        HeadlessApp spelled(c.spelling);
        spelled.state.figures() = app.workspace();
        // Taken as the system spells it and not as typed, because the euro sign has no byte in the
        // code page to type it with.
        useDataFile(spelled, FileName::fromSystem(c.dataFileName, c.spelling));
        EXPECT_EQ(saveUnsavedWork(spelled.state), c.copy);
        EXPECT_EQ(modeOf(c.copy), 0600U) << c.dataFileName;
    }
    ::umask(previous);
}

} // namespace
