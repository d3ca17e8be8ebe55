#include "e2e/screen_image.h"
#include "e2e/terminal_session.h"
#include "e2e/user_at_terminal.h"
#include "support/file_bytes.h"
#include "support/installed_locale.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

using e2e::Key;
using e2e::SessionOptions;

namespace {

// A data file holding a statement balance of 1520.40 and the account name given (its bytes).
std::string dataFileOf(const std::string& accountName)
{
    std::string bytes = "\"KIF\"\r\n\"03/31\"\r\n\"" + accountName + "\"\r\n\"\",1520.4,\"\",0\r\n";
    for (int line = 5; line <= 35; ++line)
        bytes += "\"\",0,\"\",0\r\n";
    return bytes;
}

// A user who also reads the directory listing and the files in the working directory.
class User : public e2e::UserAtTerminal {
public:
    using UserAtTerminal::UserAtTerminal;

    // A row of the directory listing, without the blanks after its last name.
    std::string listedRow(int row) const { return e2e::trimmedRow(session, row); }
    std::filesystem::path file(const std::string& name) const { return session.directory() / name; }
};

SessionOptions withFile(const std::string& name, const std::string& bytes)
{
    SessionOptions options;
    options.files.emplace_back(name, bytes);
    return options;
}

TEST(AccentedText, ANameTypedInUtf8IsShownSavedInCodePage437AndLoadsBack)
{
    std::string saved;
    {
        User user;
        user.type("1");
        user.type("12/31/2026\r");
        user.type("José Müller");
        EXPECT_EQ(user.session.text(3, 32, 11), "José Müller") << user.session.screenDump();
        user.type("\ry");
        EXPECT_TRUE(user.session.screenContains("José Müller   12/31/2026")) << user.session.screenDump();
        user.session.press(Key::Escape);
        user.idle();
        user.type("4");
        user.type("kept.kif\r");
        saved = readFileBytes(user.file("kept.kif"));
        EXPECT_EQ(saved.substr(0, 36), "\"KIF\"\r\n\"12/31/2026\"\r\n\"Jos\x82 M\x81ller\"\r\n");
    }
    User user(withFile("kept.kif", saved));
    user.type("5");
    user.type("kept.kif\r");
    user.type("1");
    user.type("\r");
    EXPECT_EQ(user.session.text(3, 32, 11), "José Müller") << user.session.screenDump();
    // The field starts from what its cells show: typing at its end keeps the accented letters.
    for (int i = 0; i < 11; ++i)
        user.session.press(Key::Right);
    user.type("s\ry");
    EXPECT_TRUE(user.session.screenContains("José Müllers   12/31/2026")) << user.session.screenDump();
}

TEST(AccentedText, ACharacterTheCodePageLacksIsRefusedWithABeep)
{
    User user;
    user.type("1");
    user.type("12/31/2026\r");
    user.type("Jo");
    const int bellsBefore = user.session.bells();
    user.type("\u20AC\u0142"); // € and ł
    EXPECT_EQ(user.session.bells(), bellsBefore + 2);
    user.type("!");
    EXPECT_EQ(user.session.text(3, 32, 4), "Jo! ") << user.session.screenDump();
}

// Text from a system that sends letters decomposed, typed or pasted: e and a combining acute are
// the code page's é; a mark the code page has no letter for beeps, as any character it lacks.
TEST(AccentedText, ALetterAndACombiningMarkAreStoredAsTheOneLetter)
{
    User user;
    user.type("1");
    user.type("12/31/2026\r");
    const int bellsBefore = user.session.bells();
    user.type("Jose\u0301 Mu\u0308ller");
    EXPECT_EQ(user.session.bells(), bellsBefore);
    user.session.paste(" Rin\u0303e\u0328");
    user.idle();
    EXPECT_EQ(user.session.bells(), bellsBefore + 1);
    EXPECT_EQ(user.session.text(3, 32, 16), "José Müller Riñe") << user.session.screenDump();
    user.type("\ry");
    user.session.press(Key::Escape);
    user.idle();
    user.type("4");
    user.type("kept.kif\r");
    EXPECT_EQ(readFileBytes(user.file("kept.kif")).substr(21, 18), "\"Jos\x82 M\x81ller Ri\xA4"
                                                                   "e\"");
}

// Under an 8-bit locale the terminal sends and shows the locale's bytes: é is 0xE9 both ways, and
// the program holds it as code page 437's 0x82.
TEST(AccentedText, InAnIsoLatin1LocaleANameIsTypedAndShownInItsCharacterSet)
{
    if (!localeInstalled(Latin1Locale))
        GTEST_SKIP() << "the locale en_US.ISO-8859-1 is not installed and localedef could not make it";
    SessionOptions options;
    options.environment["LANG"] = Latin1Locale.name;
    options.latin1Terminal = true;
    User user(options);
    user.type("1");
    user.type("12/31/2026\r");
    user.type("Jos\xE9");
    EXPECT_EQ(user.session.text(3, 32, 5), "José ") << user.session.screenDump();
    user.type("\ry");
    EXPECT_TRUE(user.session.screenContains("José   12/31/2026")) << user.session.screenDump();
    user.session.press(Key::Escape);
    user.idle();
    user.type("4");
    user.type("kept.kif\r");
    EXPECT_EQ(readFileBytes(user.file("kept.kif")).substr(0, 29), "\"KIF\"\r\n\"12/31/2026\"\r\n\"Jos\x82\"\r\n");
    EXPECT_NE(user.session.received().find("Jos\xE9"), std::string::npos);
}

// File names too are spelt in the locale's character set: "Café.kif" typed under ISO-8859-1 is
// the file of that name there, listed as it reads.
TEST(AccentedText, InAnIsoLatin1LocaleAFileNameIsSpeltInItsCharacterSet)
{
    if (!localeInstalled(Latin1Locale))
        GTEST_SKIP() << "the locale en_US.ISO-8859-1 is not installed and localedef could not make it";
    SessionOptions options = withFile("M\xE4rz.kif", dataFileOf("Jo"));
    options.environment["LANG"] = Latin1Locale.name;
    options.latin1Terminal = true;
    User user(options);
    user.type("4");
    EXPECT_EQ(user.listedRow(1), "März.kif") << user.session.screenDump();
    user.type("Caf\xE9.kif\r");
    EXPECT_TRUE(std::filesystem::exists(user.file("Caf\xE9.kif"))) << user.session.screenDump();
    EXPECT_FALSE(std::filesystem::exists(user.file("Caf\x82.kif")));
}

// The C locale's character set is ASCII: the two bytes of a UTF-8 é are no character in it, and
// each is refused as a character the code page lacks is.
TEST(AccentedText, InTheCLocaleATypedUtf8CharacterIsRefusedWithABeep)
{
    SessionOptions options;
    options.environment["LANG"] = "C";
    User user(options);
    user.type("1");
    user.type("12/31/2026\r");
    user.type("Jo");
    const int bellsBefore = user.session.bells();
    user.type("\xC3\xA9");
    EXPECT_GT(user.session.bells(), bellsBefore);
    user.type("!");
    EXPECT_EQ(user.session.text(3, 32, 4), "Jo! ") << user.session.screenDump();
}

TEST(AccentedText, AnAmountFieldStillTakesOnlyDigitsAndThePoint)
{
    User user;
    user.type("1");
    user.type("12/31\rJo\ry");
    user.type("e1\r");
    const int bellsBefore = user.session.bells();
    user.type("5\u00E9"); // é
    EXPECT_EQ(user.session.bells(), bellsBefore + 1);
    user.type("\r");
    EXPECT_TRUE(user.session.waitForText(3, 38, "     5.00")) << user.session.screenDump();
}

TEST(Utf8FileNames, ANameTypedAtTheSavePromptIsCreatedInUtf8)
{
    User user;
    user.type("4");
    user.type("Café.kif\r");
    EXPECT_TRUE(std::filesystem::exists(user.file("Caf\xC3\xA9.kif"))) << user.session.screenDump();
    EXPECT_FALSE(std::filesystem::exists(user.file("Caf\x82.kif")));
}

TEST(Utf8FileNames, AUtf8NameIsListedAsItReadsAndLoadsWhenTyped)
{
    User user(withFile("März.kif", dataFileOf("Jo")));
    user.type("5");
    EXPECT_EQ(user.listedRow(1), "März.kif") << user.session.screenDump();
    user.type("März.kif\r");
    EXPECT_EQ(user.session.text(20, 40, 9), "  1520.40") << user.session.screenDump();
}

TEST(Utf8FileNames, NamesTheCodePageCannotShowAreListedWithQuestionMarks)
{
    SessionOptions options;
    options.files.emplace_back("\xC5\x81\xC3\xB3"
                               "d\xC5\xBA",
                               "");            // Łódź: Ł and ź are not in it
    options.files.emplace_back("M\xE4rz", ""); // Latin-1, not UTF-8
    User user(options);
    user.type("5");
    // Byte order: "M" (0x4D) before "Ł" (0xC5); the Latin-1 ä (0xE4) is no UTF-8 character.
    EXPECT_EQ(user.listedRow(1), "M?rz  ?\u00F3d?") << user.session.screenDump();
}

TEST(Utf8FileNames, TheReportFileIsNamedInUtf8)
{
    User user;
    user.type("3");
    user.type("2");
    user.type("Prüfung.txt\r");
    EXPECT_TRUE(std::filesystem::exists(user.file("Pr\xC3\xBC"
                                                  "fung.txt")))
        << user.session.screenDump();
}

TEST(Utf8FileNames, UnsavedWorkIsKeptUnderTheDataFileNameInUtf8)
{
    User user(withFile("März.kif", dataFileOf("Jo")));
    user.type("5");
    user.type("März.kif\r");
    user.type("1");
    user.type("\r\ry");
    user.type("e1\r7.00\r");
    user.session.sendSignal(SIGHUP);
    EXPECT_EQ(user.session.waitForExit(), 1);
    EXPECT_TRUE(std::filesystem::exists(user.file("M\xC3\xA4rz.kif.save")));
}

// Latin-1's é is no UTF-8 character: the name is shown "lat?.kif" and keeps its bytes.
TEST(Utf8FileNames, AFileWhoseNameIsNotUtf8IsSavedBackUnderItsOwnBytes)
{
    const std::string name = "lat\xE9.kif";
    SessionOptions options = withFile(name, dataFileOf("Jo"));
    options.arguments = {name};
    User user(options);
    user.type("1");
    user.type("\r\ry");
    user.type("e1\r7.00\r");
    user.session.press(Key::Escape);
    user.idle();
    user.type("4");
    user.type("\r");
    EXPECT_TRUE(user.session.screenContains("Saved lat?.kif.")) << user.session.screenDump();
    EXPECT_EQ(fileNamesIn(user.session.directory()), std::vector<std::string>{name});
    EXPECT_NE(readFileBytes(user.file(name)), dataFileOf("Jo")) << "the figures went to the file loaded";
}

TEST(Utf8FileNames, WithoutUtf8NamesPassByteForByte)
{
    SessionOptions options = withFile("M\xC3\xA4rz.kif", dataFileOf("Jo"));
    options.environment["LANG"] = "C";
    User user(options);
    user.type("4");
    // Each byte in a cell of its own, drawn as the terminal without UTF-8 can: 0xC3 is a line
    // drawing character, 0xA4 (ñ) has no stand-in.
    EXPECT_EQ(user.listedRow(1), "M\u251C?rz.kif") << user.session.screenDump();
    user.type("plain.kif\r");
    EXPECT_TRUE(std::filesystem::exists(user.file("plain.kif")));
}

} // namespace
