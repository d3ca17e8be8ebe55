/*
 * Checks the rescue of unsaved figures: how the file name is chosen, when nothing is written, that
 * the result loads back, and that a failed write leaves no trace. Each test works with real files
 * and a fresh app from the fixture.
 */
#include "failure/failure.h"
#include "datafile/data_file.h"
#include "datafile/emergency_save.h"
#include "support/headless_console.h"
#include "support/lowered_limit.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct EmergencySave : testing::Test {
    // Declared before app, so it exists first and is destroyed last.
    TemporaryDirectory directory;
    HeadlessApp app;
};

TEST_F(EmergencySave, NamesFollowTheDataFileAndNeverTakeAnExistingName)
{
    EXPECT_EQ(emergencyFileName(""), "TALLORANDIVEX.save");
    EXPECT_EQ(emergencyFileName("march"), "march.save");
    EXPECT_EQ(emergencyFileName("accounts/march"), "march.save") << "kept in the current directory";
    // With the plain name and suffix 1 both taken, the next free name ends in 2.
    writeFileBytes("march.save", "x");
    writeFileBytes("march.save.1", "x");
    EXPECT_EQ(emergencyFileName("march"), "march.save.2");
}

TEST_F(EmergencySave, NothingUnsavedWritesNothing)
{
    app.workspace().dataFileName = "march";
    app.workspace().colours.normal = 3; // colours live in CONFIG.DAT, not in a data file
    EXPECT_EQ(saveUnsavedWork(app.context), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists("march.save"));
}

TEST_F(EmergencySave, UnsavedFiguresGoToAnOrdinaryDataFileThatLoadsBack)
{
    app.workspace().accountName = "Jo";
    // Slots 7 and 64 reach up to the last stored slot, and both amounts are exact in binary, so
    // the strict comparison below is fair.
    app.items()[7] = {"1001", 40.25};
    app.items()[64].amount = -12.5;
    // Occupies the default name, forcing the suffixed one and showing that the older file keeps
    // its content.
    writeFileBytes("TALLORANDIVEX.save", "earlier");

    EXPECT_EQ(saveUnsavedWork(app.context), "TALLORANDIVEX.save.1");
    EXPECT_EQ(readFileBytes("TALLORANDIVEX.save"), "earlier");

    std::ifstream file("TALLORANDIVEX.save.1", std::ios::binary);
    Workspace loaded;
    ASSERT_TRUE(readDataFile(file, loaded));
    EXPECT_TRUE(sameFigures(loaded, app.workspace()));
}

TEST_F(EmergencySave, AFailedWriteLeavesNoFile)
{
    // One changed amount makes the work unsaved; without it nothing would be written and nothing
    // could fail.
    app.items()[1].amount = 1;
    {
        // The 100-byte limit makes the write fail, and the braces end this object's life before
        // the directory is inspected.
        const LoweredLimit fileSize(RLIMIT_FSIZE, 100);
        EXPECT_THROW(saveUnsavedWork(app.context), Failure);
    }
    EXPECT_TRUE(std::filesystem::is_empty(directory.path())) << "neither the file nor a temporary is left";
}

} // namespace
