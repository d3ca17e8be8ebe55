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

// A file named on the command line is known as a load knows it: another copy's save to it since
// is asked about, and answering N writes nothing.
TEST(StartingFile, AFileChangedSinceItWasReadAtStartIsAskedAbout)
{
    TemporaryDirectory directory;
    Workspace figures;
    figures.items[1].amount = 1;
    writeFileBytes("a.kif", dataFileText(figures));
    HeadlessApp app;
    const std::optional<StartingFile> loaded = readStartingFile("a.kif");
    ASSERT_TRUE(loaded);
    takeStartingFile(app.context, *loaded);

    figures.items[1].amount = 2;
    writeFileBytes("other.kif", dataFileText(figures));
    fs::rename("other.kif", "a.kif"); // another copy's save
    app.items()[51].amount = 3;
    app.keyboard.type("a.kif\rN");
    app.runCommand(runSaveData);

    EXPECT_EQ(readFileBytes("a.kif"), dataFileText(figures));
    EXPECT_EQ(app.keyboard.remaining(), 0U) << "the N answered a question";
}

// The file is known as it was read, not as it is when the session takes it: another copy's save
// in between, in place, is asked about too.
TEST(StartingFile, AFileRewrittenBetweenReadingAndTheSessionIsAskedAbout)
{
    TemporaryDirectory directory;
    Workspace figures;
    figures.items[1].amount = 1;
    writeFileBytes("a.kif", dataFileText(figures));
    HeadlessApp app;
    const std::optional<StartingFile> loaded = readStartingFile("a.kif");
    ASSERT_TRUE(loaded);

    figures.items[1].amount = 22;
    writeFileBytes("a.kif", dataFileText(figures)); // rewritten in place, one byte longer
    takeStartingFile(app.context, *loaded);
    app.items()[51].amount = 3;
    app.keyboard.type("a.kif\rN");
    app.runCommand(runSaveData, &SaveRecovery);

    EXPECT_EQ(readFileBytes("a.kif"), dataFileText(figures));
    EXPECT_EQ(app.keyboard.remaining(), 0U) << "the N answered a question";
}

} // namespace
