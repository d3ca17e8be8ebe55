#include "files/file_name_completion.h"

#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(FileNameCompletion, CompletesToTheLongestSharedStartAndMarksALoneDirectory)
{
    TemporaryDirectory directory;
    writeFileBytes("march.kif", "");
    writeFileBytes("march.txt", "");
    writeFileBytes("april.kif", "");
    writeFileBytes(".hidden", "");
    std::filesystem::create_directory("books");
    writeFileBytes("books/may.kif", "");

    const std::pair<const char*, const char*> cases[] = {
        {"m", "march."},
        {"march.k", "march.kif"},
        {"a", "april.kif"},
        {"b", "books/"},
        {"books/m", "books/may.kif"},
        {"z", "z"},
        {"", ""},
        {".h", ".hidden"},
        {"nodir/x", "nodir/x"},
    };
    for (const auto& [typed, completed] : cases)
        EXPECT_EQ(completedFileName(typed, NameSpelling::Bytes), completed) << typed;
}

} // namespace

namespace {

// Every name of the directory is considered, however many it holds: each of five names, which the
// system may give at any place among 30,000 others, completes from its own start.
TEST(FileNameCompletion, ConsidersEveryNameOfALargeDirectory)
{
    TemporaryDirectory directory;
    for (int number = 0; number < 30000; ++number)
        writeFileBytes("f" + std::to_string(number), "");
    const char* names[] = {"qa.kif", "qb.kif", "qc.kif", "qd.kif", "qe.kif"};
    for (const char* name : names)
        writeFileBytes(name, "");

    for (const char* name : names)
        EXPECT_EQ(completedFileName(std::string(name, 2), NameSpelling::Bytes), name);
    // Eleven names start so: nothing is added.
    EXPECT_EQ(completedFileName("f2999", NameSpelling::Bytes), "f2999");
}

} // namespace
