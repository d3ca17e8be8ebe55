#include "codepage/file_name.h"
#include "codepage/file_name_spelling.h"
#include "codepage/locale_characters.h"
#include "support/installed_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// A name as the program holds it (code page 437) and as a UTF-8 system spells it.
struct SpelledName {
    const char* held;
    const char* system;
};

const SpelledName BothWays[] = {
    {"month.dat", "month.dat"},
    {"Caf\x82.kif", "Caf\u00E9.kif"}, // é
    {"M\x81ller", "M\u00FCller"},     // ü
    {"Espa\xA4"
     "a",
     "Espa\u00F1a"},                  // ñ
    {"M\x84rz.kif", "M\u00E4rz.kif"}, // ä
    {"\x9C"
     "5 \xAB",
     "\u00A35 \u00BD"},                               // £ and ½
    {"\xC9\xCD\xBB\xB3", "\u2554\u2550\u2557\u2502"}, // box drawing
    {"\xE1\xE0\xFF", "\u00DF\u03B1\u00A0"},           // the Greek and the no-break space of the upper codes
    {"dir/\x82t\x82", "dir/\u00E9t\u00E9"},
};

TEST(FileNameSpelling, InUtf8EachCodeBecomesTheCharacterItShowsAndBack)
{
    for (const SpelledName& name : BothWays) {
        EXPECT_EQ(systemFileName(name.held, NameSpelling::Utf8), name.system) << name.system;
        EXPECT_EQ(shownFileName(name.system, NameSpelling::Utf8), name.held) << name.system;
    }
}

TEST(FileNameSpelling, CharactersTheCodePageLacksShowAsQuestionMarks)
{
    const SpelledName cases[] = {
        {"?uro", "\u20ACuro"}, // €
        {"?\xA2"
         "d?",
         "\u0141\u00F3d\u017A"}, // Ł and ź lack, ó is 0xA2
        {"?.kif", "\u263A.kif"}, // the glyph of code 1 is no name character
        {"?", "\U0001F600"},     // beyond the 16-bit range
        {"a?b", "a\u0308b"},     // a combining mark stands alone
    };
    for (const SpelledName& name : cases)
        EXPECT_EQ(shownFileName(name.system, NameSpelling::Utf8), name.held) << name.system;
}

// The screen shows what it can of such a name, "?" for each byte that is no character, and the
// name keeps its bytes (FileName) for the system.
TEST(FileNameSpelling, EachByteOfANameThatIsNoUtf8CharacterIsShownAsAQuestionMark)
{
    const SpelledName notUtf8[] = {
        {"Caf?.kif", "Caf\x82.kif"},  // a code page 437 name written by an older program
        {"M?rz.kif", "M\xE4rz.kif"},  // Latin-1
        {"?", "\xC3"},                // cut short
        {"??", "\xC0\xAF"},           // overlong "/"
        {"???", "\xED\xA0\x80"},      // a UTF-16 surrogate
        {"????", "\xF4\x90\x80\x80"}, // past U+10FFFF
        {"\x82?", "\xC3\xA9\xFF"},    // valid until its last byte
        {"?\x82", "\xFF\xC3\xA9"},    // and from its second
    };
    for (const SpelledName& name : notUtf8)
        EXPECT_EQ(shownFileName(name.system, NameSpelling::Utf8), name.held) << name.system;
}

TEST(FileNames, ANameFromTheSystemKeepsItsBytesAndIsShownAsTheLocaleCanSpellIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"lat\xE9.kif", "lat?.kif"},         // Latin-1 in UTF-8
        {"c1\xC2\x9B.kif", "c1?.kif"},       // a C1 control character
        {"uni\xE2\x80\xA8.kif", "uni?.kif"}, // the line separator
        {"caf\xC3\xA9.kif", "caf\x82.kif"},  // café
    };
    for (const auto& [bytes, shown] : cases) {
        const FileName name = FileName::fromSystem(bytes, NameSpelling::Utf8);
        EXPECT_EQ(name.bytes(), bytes);
        EXPECT_EQ(name.path(), bytes);
        EXPECT_EQ(name.shown(), shown) << bytes;
    }
    const FileName typed = FileName::typed("caf\x82.kif", NameSpelling::Utf8);
    EXPECT_EQ(typed.bytes(), "caf\xC3\xA9.kif");
    EXPECT_EQ(typed.shown(), "caf\x82.kif");
    EXPECT_EQ(typed, FileName::fromSystem("caf\xC3\xA9.kif", NameSpelling::Utf8));
}

TEST(FileNameSpelling, WithoutUtf8NamesPassAsTheyAre)
{
    for (const std::string name : {"Caf\x82.kif", "M\xC3\xA4rz.kif", "\xFF\x80", "plain"}) {
        EXPECT_EQ(systemFileName(name, NameSpelling::Bytes), name);
        EXPECT_EQ(shownFileName(name, NameSpelling::Bytes), name);
    }
}

// Sets the locale for the life of the object and puts the one before it back.
class LocaleInForce {
public:
    explicit LocaleInForce(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        available_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~LocaleInForce() { std::setlocale(LC_ALL, previous_.c_str()); }
    LocaleInForce(const LocaleInForce&) = delete;
    LocaleInForce& operator=(const LocaleInForce&) = delete;
    bool available() const { return available_; }

private:
    std::string previous_;
    bool available_ = false;
};

TEST(LocaleCharacters, EverySpellingOfUtf8sNameIsUtf8)
{
    for (const char* name : {"UTF-8", "utf-8", "UTF8", "utf8", "Utf-8"})
        EXPECT_TRUE(namesUtf8(name)) << name;
    for (const char* name : {"ISO-8859-1", "ANSI_X3.4-1968", "UTF-16", "UTF-8 ", "utf", ""})
        EXPECT_FALSE(namesUtf8(name)) << name;
}

TEST(FileNameSpelling, TheLocaleSaysHowNamesAreSpelt)
{
    {
        const LocaleInForce utf8("C.UTF-8");
        if (!utf8.available())
            GTEST_SKIP() << "no C.UTF-8 locale on this machine";
        EXPECT_TRUE(localeIsUtf8());
        EXPECT_EQ(localeNameSpelling(), NameSpelling::Utf8);
    }
    {
        const LocaleInForce plain("C");
        EXPECT_FALSE(localeIsUtf8());
        EXPECT_EQ(localeNameSpelling(), NameSpelling::Bytes);
    }
    if (!localeInstalled(Latin1Locale))
        GTEST_SKIP() << "the locale en_US.ISO-8859-1 is not installed and localedef could not make it";
    const LocaleInForce latin1(Latin1Locale.name.c_str());
    EXPECT_FALSE(localeIsUtf8());
    EXPECT_EQ(localeNameSpelling(), NameSpelling::Locale);
}

// An ISO-8859-1 name holds é as 0xE9, which the program holds as code page 437's 0x82.
TEST(FileNameSpelling, InAnIsoLatin1LocaleEachCodeBecomesItsCharacterThere)
{
    if (!localeInstalled(Latin1Locale))
        GTEST_SKIP() << "the locale en_US.ISO-8859-1 is not installed and localedef could not make it";
    const LocaleInForce latin1(Latin1Locale.name.c_str());
    ASSERT_TRUE(latin1.available());
    const SpelledName bothWays[] = {
        {"month.dat", "month.dat"},
        {"Caf\x82.kif", "Caf\xE9.kif"},
        {"M\x81ller \x9C"
         "5 \xAB",
         "M\xFCller \xA3"
         "5 \xBD"},
        {"dir/\x82t\x82", "dir/\xE9t\xE9"},
    };
    for (const SpelledName& name : bothWays) {
        EXPECT_EQ(systemFileName(name.held, NameSpelling::Locale), name.system) << name.system;
        EXPECT_EQ(shownFileName(name.system, NameSpelling::Locale), name.held) << name.system;
    }
    // A code whose glyph the set lacks stays its byte; a character the code page lacks shows as "?".
    EXPECT_EQ(systemFileName("\xC4", NameSpelling::Locale), "\xC4");
    EXPECT_EQ(shownFileName("\xAE.kif", NameSpelling::Locale), "?.kif");
    // UTF-8's "caf\xC3\xA9" is two Latin-1 characters, neither in the code page.
    EXPECT_EQ(shownFileName("caf\xC3\xA9.kif", NameSpelling::Locale), "caf??.kif");
}

} // namespace

namespace {

TEST(HomeDirectory, ANameStartingWithTildeSlashIsInHome)
{
    const char* before = std::getenv("HOME");
    const std::string kept = before != nullptr ? before : "";
    ::setenv("HOME", "/home/pat", 1);
    EXPECT_EQ(homePath("~/may.kif"), "/home/pat/may.kif");
    EXPECT_EQ(homePath("~may.kif"), "~may.kif");
    EXPECT_EQ(homePath("a/~/b"), "a/~/b");
    EXPECT_EQ(FileName::typed("~/caf\x82", NameSpelling::Utf8).path(), "/home/pat/caf\xC3\xA9");
    ::setenv("HOME", "/", 1);
    EXPECT_EQ(homePath("~/may.kif"), "/may.kif");
    if (before != nullptr)
        ::setenv("HOME", kept.c_str(), 1);
    else
        ::unsetenv("HOME");
}

} // namespace

TEST(FileNameSpelling, InUtf8ForAProgramToReadANameKeepsEveryCharacter)
{
    struct Case {
        const char* system;
        NameSpelling spelling;
        const char* utf8;
    };
    const Case cases[] = {
        {"\xE2\x82\xACuro-\xC5\x81\xC3\xB3\x64\xC5\xBA.kif", NameSpelling::Utf8,
         "\xE2\x82\xACuro-\xC5\x81\xC3\xB3\x64\xC5\xBA.kif"},
        {"say \"x\"\x1B\x07.kif", NameSpelling::Utf8, "say \"x\"\x1B\x07.kif"},
        {"caf\xE9 \xC3.kif", NameSpelling::Utf8, "caf\xEF\xBF\xBD \xEF\xBF\xBD.kif"},
        {"caf\xC3\xA9\xE9.kif", NameSpelling::Bytes, "caf\xC3\xA9\xEF\xBF\xBD.kif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8FileName(c.system, c.spelling), c.utf8) << c.system;

    if (!localeInstalled(Latin1Locale))
        GTEST_SKIP() << "the locale en_US.ISO-8859-1 is not installed and localedef could not make it";
    const LocaleInForce latin1(Latin1Locale.name.c_str());
    ASSERT_TRUE(latin1.available());
    EXPECT_EQ(utf8FileName("caf\xE9 \xA4\x80.kif", NameSpelling::Locale), "caf\xC3\xA9 \xC2\xA4\xC2\x80.kif")
        << "every byte of ISO-8859-1 is a character, a C1 control included";
}
