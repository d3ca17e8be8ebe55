// Names the locale cannot spell: Latin-1 bytes, a C1 control character and the line separator
// under UTF-8. The screen shows "?" for what it cannot spell, and every file operation uses the
// bytes the name came with.

#include "commands/emergency_save.h"
#include "commands/menu_session.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct UnspellableName {
    const char* bytes;
    const char* shown;
};

const UnspellableName Names[] = {
    {"lat\xE9.kif", "lat?.kif"},
    {"c1\xC2\x9B.kif", "c1?.kif"},
    {"uni\xE2\x80\xA8.kif", "uni?.kif"},
};

class UnspellableNames : public ::testing::TestWithParam<UnspellableName> {
protected:
    void SetUp() override { writeFileBytes(GetParam().bytes, dataFileText(sampleFigures())); }

    // Loads the file by what is typed at the prompt, then changes a figure.
    void loadAndChange(const std::string& typed)
    {
        session.key(Key::character('5'));
        session.type(typed + "\r");
        session.run();
        session.workspace().items[1].amount = 1234;
    }

    std::string expectedFile()
    {
        Workspace changed = sampleFigures();
        changed.items[1].amount = 1234;
        return dataFileText(changed);
    }

    TemporaryDirectory directory;
    MenuSession session{NameSpelling::Utf8};
};

TEST_P(UnspellableNames, ASaveBackWritesTheFileLoadedAndNoOther)
{
    loadAndChange(GetParam().shown);
    ASSERT_EQ(session.state.fileInUseName().bytes(), GetParam().bytes);

    session.key(Key::character('4'));
    session.type("\r"); // the file in use, as the prompt starts
    session.run();

    EXPECT_EQ(readFileBytes(GetParam().bytes), expectedFile());
    EXPECT_EQ(fileNamesIn("."), std::vector<std::string>{GetParam().bytes});
    EXPECT_TRUE(trimmedRow(session.screen(), 24).starts_with(std::string("Saved ") + GetParam().shown + "."))
        << trimmedRow(session.screen(), 24);
}

TEST_P(UnspellableNames, TabCompletesTheNameAndItLoads)
{
    loadAndChange(std::string(GetParam().bytes, 2) + "\t");
    EXPECT_EQ(session.state.fileInUseName().bytes(), GetParam().bytes);
    EXPECT_EQ(session.workspace().accountName, sampleFigures().accountName);
}

TEST_P(UnspellableNames, UnsavedWorkIsKeptUnderTheNamesBytes)
{
    loadAndChange(GetParam().shown);
    EXPECT_EQ(saveUnsavedWork(session.state), std::string(GetParam().bytes) + ".save");
}

INSTANTIATE_TEST_SUITE_P(InUtf8, UnspellableNames, ::testing::ValuesIn(Names));

// Two names shown alike leave the typed name as it is spelt: it names neither.
TEST(UnspellableNamesShownAlike, AreNotGuessedBetween)
{
    TemporaryDirectory directory;
    writeFileBytes("lat\xE9.kif", dataFileText(sampleFigures()));
    writeFileBytes("lat\xE8.kif", dataFileText(sampleFigures()));
    MenuSession session{NameSpelling::Utf8};
    session.key(Key::character('5'));
    session.type("lat?.kif\r");
    session.run();
    EXPECT_EQ(trimmedRow(session.screen(), 12).substr(26), "ERROR! FILE DOES NOT EXIST");
}

} // namespace
