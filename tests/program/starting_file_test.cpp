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

// A file named on the command line is known as a load knows it: another copy's save to it since
// is asked about, and answering N writes nothing.
TEST(StartingFile, AFileChangedSinceItWasReadAtStartIsAskedAbout)
{
    TemporaryDirectory directory;
    Workspace figures;
    figures.items[1].amount = 1;
    writeFileBytes("a.kif", dataFileText(figures));
    HeadlessApp app;
    const std::optional<Workspace> loaded = readStartingFile("a.kif");
    ASSERT_TRUE(loaded);
    takeStartingFile(app.context, *loaded);

    figures.items[1].amount = 2;
    writeFileBytes("other.kif", dataFileText(figures));
    std::filesystem::rename("other.kif", "a.kif"); // another copy's save
    app.items()[51].amount = 3;
    app.keyboard.type("a.kif\rN");
    app.runCommand(runSaveData);

    EXPECT_EQ(readFileBytes("a.kif"), dataFileText(figures));
    EXPECT_EQ(app.keyboard.remaining(), 0U) << "the N answered a question";
}

} // namespace
