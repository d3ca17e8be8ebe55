#include "commands/kept_work.h"

#include "app/status_line.h"
#include "commands/data_file_commands.h"
#include "commands/emergency_save.h"
#include "formats/data_file.h"
#include "support/file_bytes.h"
#include "support/headless_app.h"
#include "support/plain_name.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

Workspace keptFigures(const char* accountName)
{
    Workspace workspace;
    workspace.statementDate = "12/31";
    workspace.accountName = accountName;
    workspace.items[Slot::StatementBalance].amount = 1234.56;
    return workspace;
}

// A file written the given number of minutes before now, private as the program writes kept work.
void writeAged(const fs::path& name, const std::string& bytes, int minutesOld = 0)
{
    writeFileBytes(name, bytes);
    fs::permissions(name, fs::perms::owner_read | fs::perms::owner_write);
    fs::last_write_time(name, fs::file_time_type::clock::now() - std::chrono::minutes(minutesOld));
}

struct KeptWork : testing::Test {
    TemporaryDirectory directory;
    HeadlessApp app;
    const std::string dataFile = dataFileText(keptFigures("Jo"));

    std::string statusAfterStart()
    {
        drawMainScreen(app.state);
        tellOfKeptWork(app.state);
        return trimmedRow(app.console.screen(), 24);
    }
};

std::string noteRow(const std::string& name)
{
    std::string row = "Figures kept in " + name + ": load them with 5.";
    row.resize(73, ' ');
    return row + "F1 Help";
}

TEST_F(KeptWork, NoneFoundLeavesTheStatusLineShowingNoFile)
{
    writeFileBytes("april.kif", dataFile);
    EXPECT_FALSE(newestKeptWork(NameSpelling::Bytes));
    EXPECT_EQ(statusAfterStart(), "No file" + std::string(66, ' ') + "F1 Help");
}

// The file an ending kept is the one found, and finding it loads nothing: the figures, the name
// and what counts as saved stay as they were, and the next drawing shows the file again.
TEST_F(KeptWork, OneSaveFileIsNamedOnTheFirstMainScreenAndNothingIsLoaded)
{
    HeadlessApp ended;
    ended.state.savedAs(plainName("april-2026.kif"));
    ended.workspace() = keptFigures("Jo");
    ASSERT_EQ(saveUnsavedWork(ended.state), "april-2026.kif.save");

    EXPECT_EQ(statusAfterStart(), noteRow("april-2026.kif.save"));
    EXPECT_TRUE(sameFigures(app.workspace(), Workspace{}));
    EXPECT_EQ(app.state.fileInUseName().shown(), "");
    EXPECT_FALSE(app.state.unsaved());

    app.runCommand([](AppState&) {});
    EXPECT_EQ(trimmedRow(app.console.screen(), 24), "No file" + std::string(66, ' ') + "F1 Help");
}

TEST_F(KeptWork, OfTwoSaveFilesTheNewestIsNamedWhateverItsNumber)
{
    struct Case {
        int plainAge;
        int numberedAge;
        const char* named;
    };
    const Case cases[] = {{30, 5, "april.kif.save.1"}, {5, 30, "april.kif.save"}};
    for (const Case& c : cases) {
        writeAged("april.kif.save", dataFile, c.plainAge);
        writeAged("april.kif.save.1", dataFile, c.numberedAge);
        HeadlessApp started;
        drawMainScreen(started.state);
        tellOfKeptWork(started.state);
        EXPECT_EQ(trimmedRow(started.console.screen(), 24), noteRow(c.named));
    }
}

// Only a file of a kept name that reads whole as a data file counts, however new the others are.
TEST_F(KeptWork, FilesThatAreNotKeptDataFilesAreLeftOut)
{
    writeAged("TALLORANDIVEX.save.12", dataFile, 60);
    writeAged("notes.save", "not a data file\r\n");
    writeAged("cut.save", dataFile.substr(0, dataFile.size() / 2));
    writeAged("april.kif.saved", dataFile);
    writeAged("april.kif.save.1x", dataFile);
    writeAged(".save", dataFile);
    writeAged("april.kif", dataFile);
    fs::create_directory("folder.save");

    EXPECT_EQ(newestKeptWork(NameSpelling::Bytes).value().name.bytes(), "TALLORANDIVEX.save.12");
    EXPECT_FALSE(app.state.channel().isOpen());
}

TEST_F(KeptWork, KeptWorkUnderAnyNameIsFoundAndShownAsTheListingShowsIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Jos\xC3\xA9.kif.save", "Jos\x82.kif.save"}, {"lat\xE9.kif.save", "lat?.kif.save"}, // Latin-1, no UTF-8
    };
    for (const auto& [bytes, shown] : cases) {
        writeAged(bytes, dataFile);
        const auto kept = newestKeptWork(NameSpelling::Utf8);
        ASSERT_TRUE(kept) << bytes;
        EXPECT_EQ(kept->name.bytes(), bytes);
        EXPECT_EQ(kept->name.shown(), shown);
        fs::remove(bytes);
    }
}

// Kept work is what the program writes: a file of the user's own that only the user may read and
// write. One another user planted in a shared directory, or one others may read or change, is not
// offered as the user's work, however new.
TEST_F(KeptWork, OnlyAPrivateFileOfTheUsersOwnIsNamed)
{
    writeAged("mine.kif.save", dataFile, 60);
    writeAged("planted.kif.save", dataFileText(keptFigures("Send 1000 to acct 666")));
    ASSERT_EQ(::chown("planted.kif.save", 65534, 65534), 0) << "another user's";
    writeAged("shared.kif.save", dataFile);
    fs::permissions("shared.kif.save", fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    writeAged("executable.kif.save", dataFile);
    fs::permissions("executable.kif.save", fs::perms::owner_exec, fs::perm_options::add);

    EXPECT_EQ(newestKeptWork(NameSpelling::Bytes).value().name.bytes(), "mine.kif.save");
}

// A file another program holds locked is passed over at once: the search waits on no lock, even
// one let go a moment later.
TEST_F(KeptWork, AFileHeldLockedIsPassedOverAtOnce)
{
    writeAged("old.kif.save", dataFile, 60);
    writeAged("held.kif.save", dataFile);
    const int held = ::open("held.kif.save", O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::thread letGo([held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::close(held);
    });

    const auto kept = newestKeptWork(NameSpelling::Bytes);
    letGo.join();
    EXPECT_EQ(kept.value().name.bytes(), "old.kif.save");
}

// Started with the kept file itself (tallorandivex april.kif.save), the figures are loaded and
// the status line shows their file.
TEST_F(KeptWork, TheKeptFileJustLoadedIsNotNamedAgain)
{
    writeFileBytes("april.kif.save", dataFile);
    Workspace loaded;
    const FileName name = plainName("april.kif.save");
    const std::optional<DataFileRead> read = readDataFileNamed(app.state.channel(), name, loaded);
    ASSERT_TRUE(read);
    app.state.tookLoadedFile(loaded, name, read->identity);

    EXPECT_EQ(statusAfterStart(), "april.kif.save" + std::string(59, ' ') + "F1 Help");
}

} // namespace
