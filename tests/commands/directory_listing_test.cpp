/*
 * Checks how the current directory is listed on a headless console: order, column width, hidden
 * names, scrolling, the bound on entries read, and the spelling of names. Each test fills a
 * temporary directory, calls listDirectory, and reads the rows and the cursor back from the
 * screen. The test of the bound also calls directoryEntries directly, to see the names before they
 * are drawn.
 */
#include "commands/data_file_commands.h"
#include "failure/failure.h"
#include "files/directory_listing.h"
#include "support/expect_failure.h"
#include "support/file_bytes.h"
#include "support/headless_console.h"
#include "support/lowered_limit.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class DirectoryListingTest : public ::testing::Test {
protected:
    TemporaryDirectory directory;
    HeadlessConsole headless;
    const Screen& screen() const { return headless.console.screen(); }
};

TEST_F(DirectoryListingTest, ListsSortedNamesInAlignedColumnsWithDirectoriesMarkedAndHiddenOnesLeftOut)
{
    // The long hidden name would widen the columns if hidden names were left out only after
    // measuring.
    for (const char* name : {"beta", "alpha", ".hidden", "c", ".a-much-longer-hidden-name"})
        writeFileBytes(name, "x");
    std::filesystem::create_directory("docs");
    std::filesystem::create_directory(".git");
    headless.console.placeCursor(3, 1);

    listDirectory(headless.console);

    // The widest entry, "[docs]", has 6 characters and two blanks follow it, so columns are 8
    // wide.
    EXPECT_EQ(trimmedRow(screen(), 3), "alpha   beta    c       [docs]");
    EXPECT_EQ(trimmedRow(screen(), 4), "");
    EXPECT_EQ(screen().row(), 4);
    EXPECT_EQ(screen().column(), 1);
}

TEST_F(DirectoryListingTest, ALongListingScrollsLikeAnyOutput)
{
    for (int number = 1; number <= 130; ++number) {
        char name[16];
        // Three digits with leading zeros make the order by bytes the same as the order by number.
        std::snprintf(name, sizeof name, "file%03d", number);
        writeFileBytes(name, "");
    }
    headless.console.placeCursor(20, 1);

    listDirectory(headless.console); // 9 names to a row, 15 rows

    // Nine names of 7 characters with eight gaps of 2 take 79 of the 80 columns. The 130 names
    // fill 15 rows, which from row 20 would end on row 34; scrolling by 11 puts the first on row 9
    // and the last on row 23.
    EXPECT_EQ(trimmedRow(screen(), 9),
              "file001  file002  file003  file004  file005  file006  file007  file008  file009");
    EXPECT_EQ(trimmedRow(screen(), 23), "file127  file128  file129  file130");
    EXPECT_EQ(trimmedRow(screen(), 24), "");
    EXPECT_EQ(screen().row(), 24);
    EXPECT_EQ(screen().column(), 1);
}

TEST_F(DirectoryListingTest, ADirectoryHoldingMoreThanTheBoundIsListedByThatManyEntries)
{
    const std::size_t held = MostDirectoryEntriesRead + 100;
    for (std::size_t number = 0; number < held; ++number)
        writeFileBytes("f" + std::to_string(number), "");

    // Which names fall within the bound depends on the order the file system gives them. The
    // hidden one may use up a place, so the list can be one short of the bound, but it is never
    // counted as left out.
    writeFileBytes(".hidden", "");
    const DirectoryEntries entries = directoryEntries(NameSpelling::Bytes);
    const std::vector<std::string>& listed = entries.listed;

    EXPECT_EQ(listed.size() + entries.leftOut, held);
    EXPECT_GE(listed.size(), MostDirectoryEntriesRead - 1) << "the hidden name counts towards the bound";
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    // In a sorted list equal names are neighbours, so finding none means that no name is listed
    // twice.
    EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end());

    listDirectory(headless.console);
    EXPECT_EQ(trimmedRow(screen(), 23), "and " + std::to_string(entries.leftOut) + " more");
}

TEST_F(DirectoryListingTest, NamesGoToTheCellsAsBytes)
{
    // Holds control bytes, a terminal escape sequence and bytes above 127. All nine must land in
    // cells as they are, with none acted upon.
    const std::string name = "\x01\x1b[31m\x7f\xb0\xff";
    writeFileBytes(name, "");

    listDirectory(headless.console);

    EXPECT_EQ(trimmedRow(screen(), 1), name);
}

TEST_F(DirectoryListingTest, InUtf8NamesAreShownThroughTheCodePageAndAlignedByCharacters)
{
    HeadlessConsole utf8(NameSpelling::Utf8);
    // The lone Latin-1 byte is not valid UTF-8 and the code page has no euro sign, so each is
    // shown as a question mark.
    for (const char* name : {"M\xC3\xA4rz.kif", "M\xE4rz", "Ost", "\xE2\x82\xACuro"}) // März.kif, Latin-1, €uro
        writeFileBytes(name, "");
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the escape before it.
    std::filesystem::create_directory("\xC3\x9C"
                                      "bersicht"); // Übersicht

    listDirectory(utf8.console);

    // In byte order of the UTF-8 names; the widest, "[Übersicht]", takes 11 cells, not 12 bytes.
    EXPECT_EQ(trimmedRow(utf8.console.screen(), 1), "M\x84rz.kif     M?rz         Ost          [\x9A"
                                                    "bersicht]  ?uro");
}

TEST_F(DirectoryListingTest, ANameWiderThanTheScreenWraps)
{
    // Fills one row of 80 and 20 cells of the next. With a column wider than the screen, the
    // following name starts a row of its own.
    const std::string name(100, 'n');
    writeFileBytes(name, "");
    writeFileBytes("short", "");

    listDirectory(headless.console);

    EXPECT_EQ(trimmedRow(screen(), 1), std::string(80, 'n'));
    EXPECT_EQ(trimmedRow(screen(), 2), std::string(20, 'n'));
    EXPECT_EQ(trimmedRow(screen(), 3), "short");
}

TEST_F(DirectoryListingTest, AnEmptyDirectoryWritesNothing)
{
    // Starts away from column 1, so that even a lone line break would show as a moved cursor.
    headless.console.placeCursor(2, 5);
    listDirectory(headless.console);

    EXPECT_EQ(trimmedRow(screen(), 2), "");
    EXPECT_EQ(screen().row(), 2);
    EXPECT_EQ(screen().column(), 5);
}

TEST_F(DirectoryListingTest, ADirectoryThatCannotBeReadIsAGeneralFailure)
{
    Console& console = headless.console;
    // With no descriptor to be had, the directory cannot be opened.
    LoweredLimit openFiles(RLIMIT_NOFILE, 0);
    expectFailure(FailureKind::General, [&] { listDirectory(console); });
}

} // namespace
