// The terminal layer on its own, through a probe program that draws every character code and
// colour pair and shows the name of each key it reads (see console_probe.cpp for its layout).
#include "e2e/pc_colours.h"
#include "e2e/terminal_session.h"
#include "support/installed_locale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <variant>

using e2e::CellColours;
using e2e::Key;
using e2e::paletteIndex;
using e2e::pcRgb;
using e2e::SessionOptions;
using e2e::TerminalSession;

namespace {

// Has to equal the probe's constant of the same name, since glyphOfCode finds a code's cell with
// it.
constexpr int CodesPerRow = 32;

// The probe takes its locale from the environment with setlocale(LC_ALL, ""), so LANG decides the
// character set it draws in, and TERM the terminal it believes it has. The defaults are the
// richest case; a test overrides just what it is about.
SessionOptions probeOptions(const std::string& term = "xterm-256color", const std::string& lang = "C.UTF-8")
{
    SessionOptions options;
    options.program = CONSOLE_PROBE;
    options.environment["TERM"] = term;
    options.environment["LANG"] = lang;
    return options;
}

// Each test asserts this before it looks at a cell, because the probe runs as a program of its own
// and its drawing arrives some time after the session starts.
bool probeShown(TerminalSession& session)
{
    // The last cell drawn: background 15 shown as 7.
    return session.waitUntil([&] { return session.character(19, 8) == U'G'; });
}

// Inverts the layout of the probe's drawCodes, with rows and columns counted from 1. Code 219 is
// at row 219 / 32 + 1 = 7, column 219 % 32 + 1 = 28.
char32_t glyphOfCode(const TerminalSession& session, int code)
{
    return session.character(code / CodesPerRow + 1, code % CodesPerRow + 1);
}

// Covers C0, DEL and C1. 0xA0, the no-break space, is the first code past C1 and counts as
// printable.
bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

TEST(TerminalCharacters, EveryCodeShowsItsOwnPrintableGlyph)
{
    TerminalSession session(probeOptions());
    ASSERT_TRUE(probeShown(session)) << session.screenDump();

    // A set drops duplicates, so 255 entries from the 255 codes 1-255 prove that no two codes
    // share a glyph. Code 0 stays out and is checked by itself below, as it shows as a blank.
    std::set<char32_t> glyphs;
    for (int code = 1; code < 256; ++code) {
        const char32_t glyph = glyphOfCode(session, code);
        EXPECT_FALSE(isControl(glyph)) << "code " << code;
        glyphs.insert(glyph);
    }
    EXPECT_EQ(glyphs.size(), 255U);
    EXPECT_EQ(glyphOfCode(session, 0), U' ');
    EXPECT_EQ(glyphOfCode(session, 'A'), U'A');
    EXPECT_EQ(glyphOfCode(session, 175), U'\u00BB');
    EXPECT_EQ(glyphOfCode(session, 219), U'\u2588');
    EXPECT_EQ(glyphOfCode(session, 1), U'\u263A');
    EXPECT_EQ(glyphOfCode(session, 201), U'\u2554');
    // Nothing spilled over: the row after the codes is still blank.
    EXPECT_EQ(session.rowText(9), std::string(80, ' '));
}

TEST(TerminalCharacters, WithoutUtf8CodesFallBackToAsciiAndLineDrawing)
{
    TerminalSession session(probeOptions("xterm-256color", "C"));
    ASSERT_TRUE(probeShown(session)) << session.screenDump();

    // The line-drawing letters are ASCII too, so no byte may have its high bit set. The cast
    // matters: where char is signed, a byte such as 0xE2 is negative and would pass the
    // comparison.
    for (char byte : session.received())
        ASSERT_LT(static_cast<unsigned char>(byte), 0x80);
    struct Expected {
        int code;
        char32_t glyph;
    };
    // The emulator shows the line-drawing set's letters as their box characters.
    constexpr Expected Cases[] = {
        {'A', U'A'},      {0, U' '},        {175, U'>'},      {219, U'#'},
        {179, U'\u2502'}, {196, U'\u2500'}, {218, U'\u250C'}, {130, U'?'},
    };
    for (const Expected& expected : Cases)
        EXPECT_EQ(glyphOfCode(session, expected.code), expected.glyph) << "code " << expected.code;
    // The table above samples a few codes; this pass makes sure that the fallback of no other code
    // is a control character.
    for (int code = 1; code < 256; ++code)
        EXPECT_FALSE(isControl(glyphOfCode(session, code))) << "code " << code;
}

// An 8-bit character set shows the PC characters it holds as they are, the rest as near forms,
// and sends no C1 control.
TEST(TerminalCharacters, InAnIsoLatin1LocaleTheCharactersItHoldsShowAsThey)
{
    // Without the locale the probe could not draw in Latin-1, and a failure would say nothing
    // about the terminal layer.
    if (!localeInstalled(Latin1Locale))
        GTEST_SKIP() << "the locale en_US.ISO-8859-1 is not installed and localedef could not make it";
    SessionOptions options = probeOptions("xterm-256color", Latin1Locale.name);
    // The emulator has to read the bytes as Latin-1 as well: é arrives as the single byte 0xE9,
    // which is not valid UTF-8 alone.
    options.latin1Terminal = true;
    TerminalSession session(options);
    ASSERT_TRUE(probeShown(session)) << session.screenDump();

    struct Expected {
        int code;
        char32_t glyph;
    };
    constexpr Expected Cases[] = {
        {130, U'\u00E9'}, {129, U'\u00FC'}, {164, U'\u00F1'}, {156, U'\u00A3'}, {171, U'\u00BD'},
        {175, U'\u00BB'}, {225, U'\u00DF'}, {248, U'\u00B0'}, {0, U' '},        {'A', U'A'},
        {196, U'\u2500'}, {218, U'\u250C'}, {219, U'#'},      {1, U'?'},        {224, U'?'},
    };
    for (const Expected& expected : Cases)
        EXPECT_EQ(glyphOfCode(session, expected.code), expected.glyph) << "code " << expected.code;
    // Bytes from 0xA0 up are proper Latin-1 characters here, so just the C1 range is refused,
    // unlike in the test of the "C" locale.
    for (const char byte : session.received()) {
        const auto code = static_cast<unsigned char>(byte);
        ASSERT_FALSE(code >= 0x80 && code < 0xA0) << "a C1 control, " << static_cast<int>(code);
    }
}

TEST(TerminalColours, SixteenForegroundsOnEightBackgrounds)
{
    TerminalSession session(probeOptions());
    ASSERT_TRUE(probeShown(session)) << session.screenDump();

    for (int background = 0; background < 8; ++background) {
        for (int foreground = 0; foreground < 16; ++foreground) {
            // Foreground 12 on background 3 is at row 13, column 13. paletteIndex is needed
            // because the PC and the terminal number colours differently: blue is 1 on the PC and
            // 4 in the ANSI order. The last two flags are bold and blink.
            EXPECT_EQ(session.colours(10 + background, 1 + foreground),
                      (CellColours{paletteIndex(foreground), paletteIndex(background), false, false}))
                << "foreground " << foreground << " background " << background;
        }
    }
}

TEST(TerminalColours, HighForegroundsBlinkAndHighBackgroundsShowTheirLowHalf)
{
    TerminalSession session(probeOptions());
    ASSERT_TRUE(probeShown(session)) << session.screenDump();

    // Foreground 16 + n must look like foreground n, blinking: 20 is drawn in column 5 and
    // expected as colour 4 with the blink flag set.
    for (int colour = 0; colour < 16; ++colour) {
        EXPECT_EQ(session.colours(18, 1 + colour), (CellColours{paletteIndex(colour), 0, false, true}))
            << "foreground " << colour + 16;
    }
    // Background 8 + n must look like background n, without blinking: 12 is drawn in column 5 and
    // expected as 4. Light grey is 7 in both numberings, so it needs no paletteIndex.
    for (int colour = 0; colour < 8; ++colour) {
        EXPECT_EQ(session.colours(19, 1 + colour), (CellColours{7, paletteIndex(colour), false, false}))
            << "background " << colour + 8;
    }
}

TEST(TerminalColours, EightColourTerminalShowsBrightForegroundsInBold)
{
    TerminalSession session(probeOptions("xterm"));
    ASSERT_TRUE(probeShown(session)) << session.screenDump();

    // With eight colours, foreground 8 + n becomes n in bold: 9 gives 1 and 15 gives 7. Plain 7 is
    // checked last, to show that bold is what tells it from 15.
    EXPECT_EQ(session.colours(11, 1 + 9), (CellColours{paletteIndex(1), paletteIndex(1), true, false}));
    EXPECT_EQ(session.colours(10, 1 + 15), (CellColours{paletteIndex(7), 0, true, false}));
    EXPECT_EQ(session.colours(10, 1 + 7), (CellColours{paletteIndex(7), 0, false, false}));
}

// A direct-colour terminal takes every colour number as an RGB value: the PC colours are sent as
// the PC's own red, green and blue.
TEST(TerminalColours, DirectColourTerminalShowsThePcColours)
{
    TerminalSession session(probeOptions("xterm-direct"));
    ASSERT_TRUE(probeShown(session)) << session.screenDump();

    for (int foreground = 0; foreground < 16; ++foreground) {
        EXPECT_EQ(session.foregroundRgb(10, 1 + foreground), pcRgb(foreground)) << "foreground " << foreground;
    }
    // White has to go out as its full RGB value. The second search is for colour number 15 sent
    // unconverted, which such a terminal would take as 0x00000F, a blue close to black.
    EXPECT_NE(session.received().find("\x1b[38:2::255:255:255m"), std::string::npos);
    EXPECT_EQ(session.received().find("38:2::0:0:15"), std::string::npos);
}

TEST(TerminalCursor, ShownWhereTheScreenPlacedIt)
{
    TerminalSession session(probeOptions());
    ASSERT_TRUE(probeShown(session)) << session.screenDump();
    // The cursor's move can arrive after the last cell, so it is waited for. Row and column are
    // tested together, so that a position passed on the way does not count.
    ASSERT_TRUE(session.waitUntil([&] { return session.cursor().row == 22 && session.cursor().column == 5; }));
    EXPECT_TRUE(session.cursor().visible);
}

// The variant decides how the input is sent: a Key through press, a string through type.
struct KeyCase {
    std::variant<Key, const char*> input; // a key of the emulator, or bytes typed as they are
    const char* keyName;                  // as the probe shows it
};

// One probe reads all the cases in turn. "q" cannot be among them, as it ends the probe. The
// arrows typed as bytes cover both forms a terminal may send, ESC [ and ESC O, and the two bytes
// of é must count as one key.
TEST(TerminalKeys, DecodedIntoKeys)
{
    // clang-format off
    const KeyCase cases[] = {
        {Key::Up, "Up"},          {Key::Down, "Down"},         {Key::Left, "Left"},       {Key::Right, "Right"},
        {Key::Insert, "Insert"},  {Key::Delete, "Delete"},     {Key::Home, "Home"},       {Key::End, "End"},
        {Key::PageUp, "PageUp"},  {Key::PageDown, "PageDown"}, {Key::F1, "F1"},           {Key::F10, "F10"},
        {Key::F11, "F11"},        {Key::F12, "F12"},           {Key::Enter, "Enter"},     {Key::Backspace, "Backspace"},
        {Key::Escape, "Esc"},     {Key::Tab, "Tab"},           {"a", "'a'"},              {"\xC3\xA9", "character 130"},
        {"\x1b[A", "Up"},         {"\x1bOD", "Left"},           {"\n", "Enter"},           {"\x08", "Backspace"},
        {"\xE2\x82\xAC", "Unrepresentable"}, // a character outside the PC set, which no field takes
    };
    // clang-format on
    TerminalSession session(probeOptions());
    ASSERT_TRUE(probeShown(session)) << session.screenDump();

    int count = 0;
    for (const KeyCase& keyCase : cases) {
        if (const Key* key = std::get_if<Key>(&keyCase.input))
            session.press(*key);
        else
            session.type(std::get<const char*>(keyCase.input));
        // The count proves that the line belongs to this key and is not left from an earlier one
        // of the same name. The closing space, there because the probe blanks the row first, keeps
        // "F1" from matching "F10" or "F11".
        const std::string expected = "KEY " + std::to_string(++count) + ": " + keyCase.keyName + " ";
        EXPECT_TRUE(session.waitForText(24, 1, expected)) << "expected " << expected << session.screenDump();
    }
    // The probe returns 0 just when "q" ends its loop; a lost session or an unavailable terminal
    // gives 1.
    session.type("q");
    EXPECT_EQ(session.waitForExit(), 0);
}

} // namespace
