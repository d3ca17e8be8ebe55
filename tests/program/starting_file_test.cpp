#include "commands/data_file_commands.h"
#include "formats/data_file.h"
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
    takeStartingFile(app.context, *loaded);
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
    takeStartingFile(app.context, *loaded);
    saveAnsweringNo();

    EXPECT_EQ(readFileBytes("a.kif"), dataFileText(figures));
    EXPECT_EQ(app.keyboard.remaining(), 0U) << "the N answered a question";
}

} // namespace
