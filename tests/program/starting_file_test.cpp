#include "commands/data_file_commands.h"
#include "formats/data_file.h"
#include "program/balance_check.h"
#include "program/starting_file.h"
#include "support/file_bytes.h"
#include "support/headless_app.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// a.kif, read as a file named on the command line is, with another copy of the program about.
class StartingFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        figures.items[1].amount = 1;
        writeFileBytes("a.kif", dataFileText(figures));
        loaded = readStartingFile("a.kif");
        ASSERT_TRUE(loaded);
    }

    // The other copy's save of figures of its own: in place, or as a new file put in its place.
    void otherCopySaves(bool inPlace)
    {
        figures.items[1].amount = 22;
        writeFileBytes(inPlace ? "a.kif" : "other.kif", dataFileText(figures));
        if (!inPlace)
            fs::rename("other.kif", "a.kif");
    }

    // This copy saves its own change to a.kif and answers a question, if one is asked, with N.
    void saveAnsweringNo()
    {
        app.items()[51].amount = 3;
        app.keyboard.type("a.kif\rN");
        app.runCommand(runSaveData, &SaveRecovery);
    }

    TemporaryDirectory directory;
    Workspace figures;
    HeadlessApp app;
    std::optional<StartingFile> loaded;
};

// The file is known as a load knows it: another copy's save to it since is asked about, and
// answering N writes nothing.
TEST_F(StartingFileTest, AFileChangedSinceItWasReadAtStartIsAskedAbout)
{
    takeStartingFile(app.state, *loaded);
    otherCopySaves(false);
    saveAnsweringNo();

    EXPECT_EQ(readFileBytes("a.kif"), dataFileText(figures));
    EXPECT_EQ(app.keyboard.remaining(), 0U) << "the N answered a question";
}

// The file is known as it was read, not as it is when the session takes it: another copy's save
// in between, in place, is asked about too.
TEST_F(StartingFileTest, AFileRewrittenBetweenReadingAndTheSessionIsAskedAbout)
{
    otherCopySaves(true); // one byte longer
    takeStartingFile(app.state, *loaded);
    saveAnsweringNo();

    EXPECT_EQ(readFileBytes("a.kif"), dataFileText(figures));
    EXPECT_EQ(app.keyboard.remaining(), 0U) << "the N answered a question";
}

// A file given at start whose stored totals disagree with its items (total deposits 0 against
// deposits of 100, an adjusted checkbook balance of 500 against 600): the stored figures alone
// balance, and --check, which added some items and took others as stored, said it was off by
// $ 100.00. Read, its totals are those of its items, and the main screen and the check agree.
TEST(StaleTotalsAtStart, AreRecomputedSoTheMainScreenAndTheCheckAgree)
{
    const TemporaryDirectory directory;
    Workspace stale;
    stale.items[Slot::StatementBalance].amount = 500;
    stale.items[Slot::UncreditedDeposits.first].amount = 100;
    stale.items[Slot::CheckbookBalance].amount = 600;
    stale.items[Slot::AdjustedCheckbookBalance].amount = 500;
    writeFileBytes("stale.kif", dataFileText(stale));

    const std::optional<StartingFile> loaded = readStartingFile("stale.kif");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->totalsRecomputed);
    EXPECT_EQ(checkLines("stale.kif", loaded->figures, NameSpelling::Bytes), "stale.kif: in balance\n");
    EXPECT_EQ(checkStatus(loaded->figures), 0);

    HeadlessApp app;
    takeStartingFile(app.state, *loaded);
    const Screen& screen = app.console.screen();
    EXPECT_EQ(screenText(screen, 20, 40, 9), "   600.00");
    EXPECT_EQ(screenText(screen, 21, 40, 9), "   600.00");
    EXPECT_EQ(screenText(screen, 21, 53, 11), "in balance.");
    EXPECT_EQ(screenText(screen, 24, 1, 41), "Loaded stale.kif (its totals recomputed).");
}

} // namespace
