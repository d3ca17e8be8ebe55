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
