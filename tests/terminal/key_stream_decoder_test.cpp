#include "screen/key.h"
#include "support/installed_locale.h"
#include "terminal/key_stream_decoder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <deque>
#include <string>
#include <vector>

namespace {

using Encoding = KeyStreamDecoder::Encoding;

// Feeds the bytes whole, then lets the wait for more run out.
std::vector<Key> decoded(std::string_view bytes, Encoding encoding = Encoding::Utf8)
{
    KeyStreamDecoder decoder(encoding);
    std::deque<Key> keys;
    decoder.feed(bytes, keys);
    decoder.endOfInput(keys);
    return {keys.begin(), keys.end()};
}

std::vector<Key> decodedByteByByte(std::string_view bytes)
{
    KeyStreamDecoder decoder(Encoding::Utf8);
    std::deque<Key> keys;
    for (char byte : bytes)
        decoder.feed(std::string_view(&byte, 1), keys);
    decoder.endOfInput(keys);
    return {keys.begin(), keys.end()};
}

std::string printable(std::string_view bytes)
{
    std::string text;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            text += c;
        } else {
            static constexpr char Hex[] = "0123456789ABCDEF";
            text += std::string("\\x") + Hex[byte >> 4] + Hex[byte & 15];
        }
    }
    return text;
}

struct SequenceCase {
    const char* bytes;
    Key key;
};

// clang-format off
const SequenceCase KnownSequences[] = {
    // Cursor keys in normal and application mode, and with Shift, which does not change them.
    {"\x1b[A", Key::Up}, {"\x1b[B", Key::Down}, {"\x1b[C", Key::Right}, {"\x1b[D", Key::Left},
    {"\x1bOA", Key::Up}, {"\x1bOB", Key::Down}, {"\x1bOC", Key::Right}, {"\x1bOD", Key::Left},
    {"\x1b[1;2B", Key::Down}, {"\x1b[1;2C", Key::Right}, {"\x1bO2D", Key::Left},
    // rxvt: Shift with ESC [ a-d.
    {"\x1b[a", Key::Up}, {"\x1b[d", Key::Left},
    // Home and End: xterm, application mode, VT220, rxvt.
    {"\x1b[H", Key::Home}, {"\x1b[F", Key::End}, {"\x1bOH", Key::Home}, {"\x1bOF", Key::End},
    {"\x1b[1~", Key::Home}, {"\x1b[4~", Key::End}, {"\x1b[7~", Key::Home}, {"\x1b[8~", Key::End},
    {"\x1b[1;2H", Key::Home}, {"\x1b[E", Key::KeypadCentre}, {"\x1bOE", Key::KeypadCentre},
    // Editing keys, plain and with Shift as xterm and rxvt send it.
    {"\x1b[2~", Key::Insert}, {"\x1b[3~", Key::Delete}, {"\x1b[5~", Key::PageUp}, {"\x1b[6~", Key::PageDown},
    {"\x1b[3;2~", Key::Delete}, {"\x1b[2$", Key::Insert},
    // F1-F12: xterm, VT220/rxvt, the Linux console.
    {"\x1bOP", Key::F1}, {"\x1bOQ", Key::F2}, {"\x1bOR", Key::F3}, {"\x1bOS", Key::F4},
    {"\x1b[11~", Key::F1}, {"\x1b[12~", Key::F2}, {"\x1b[13~", Key::F3}, {"\x1b[14~", Key::F4},
    {"\x1b[15~", Key::F5}, {"\x1b[17~", Key::F6}, {"\x1b[18~", Key::F7}, {"\x1b[19~", Key::F8},
    {"\x1b[20~", Key::F9}, {"\x1b[21~", Key::F10}, {"\x1b[23~", Key::F11}, {"\x1b[24~", Key::F12},
    {"\x1b[[A", Key::F1}, {"\x1b[[E", Key::F5},
    {"\x1b[200~", Key::PasteStart}, {"\x1b[201~", Key::PasteEnd},
    // Shift+Tab, whatever else is held.
    {"\x1b[Z", Key::BackTab}, {"\x1b[1;2Z", Key::BackTab}, {"\x1b[1;6Z", Key::BackTab},
    // The application keypad.
    {"\x1bOM", Key::Enter}, {"\x1bOp", Key::character('0')}, {"\x1bOq", Key::character('1')}, {"\x1bOy", Key::character('9')}, {"\x1bOn", Key::character('.')},
    {"\x1bOk", Key::character('+')}, {"\x1bOm", Key::character('-')}, {"\x1bOj", Key::character('*')}, {"\x1bOo", Key::character('/')}, {"\x1bOX", Key::character('=')},
    // A lone Esc.
    {"\x1b", Key::Esc},
    // Plain characters as the PC delivers them.
    {"a", Key::character('a')}, {"\r", Key::Enter}, {"\n", Key::Enter}, {"\x7f", Key::Backspace}, {"\b", Key::Backspace}, {"\t", Key::Tab}, {"\x03", Key::control('C')},
    {"\x1c", Key::character(0x1C)}, {"\x1a", Key::control('Z')},
};
// clang-format on

TEST(KeyStreamDecoder, EachKnownSequenceIsOneKey)
{
    for (const SequenceCase& sequence : KnownSequences) {
        const std::vector<Key> expected{sequence.key};
        EXPECT_EQ(decoded(sequence.bytes), expected) << printable(sequence.bytes);
        EXPECT_EQ(decodedByteByByte(sequence.bytes), expected) << "byte by byte: " << printable(sequence.bytes);
    }
}

TEST(KeyStreamDecoder, KnownSequencesInARowStayApart)
{
    std::string bytes;
    std::vector<Key> expected;
    for (const SequenceCase& sequence : KnownSequences) {
        // Esc and its forms that need the wait to end only work last.
        if (std::string_view(sequence.bytes).size() <= 2 && sequence.bytes[0] == '\x1b')
            continue;
        bytes += sequence.bytes;
        expected.push_back(sequence.key);
    }
    EXPECT_EQ(decoded(bytes), expected);
    EXPECT_EQ(decodedByteByByte(bytes), expected);
}

TEST(KeyStreamDecoder, ReportsAndUnknownSequencesAreDroppedWhole)
{
    const char* const dropped[] = {
        "\x1b[<0;10;7M", // SGR mouse press
        "\x1b[<0;10;7m", // and release
        "\x1b[M !!",     // legacy mouse report: three bytes after ESC [ M
        "\x1b[M\x1b[A",  // whatever the three bytes are
        "\x1b[I",
        "\x1b[O",      // focus in and out
        "\x1b[?1;2c",  // an answer to a query
        "\x1b[12;40R", // a cursor position report
        "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22~",
        "\x1b[99~",
        "\x1b[1 q",
        "\x1b[9;5C",
        "\x1b[27;5;13~",
        "\x1b]11;rgb:0000/0000/0000\x07", // OSC ended by BEL
        "\x1b]0;title\x1b\\",             // OSC ended by ST
        "\x1bP1$r0m\x1b\\",               // DCS
        "\x1b_Gi=1;OK\x1b\\",
        "\x1b^private\x1b\\",
        "\x1bXstring\x1b\\",
        "\x1bOz",
        "\x1bO ",
        "\x1b[[Z",
    };
    for (const char* bytes : dropped) {
        EXPECT_EQ(decoded(std::string(bytes) + "x"), std::vector<Key>{Key::character('x')}) << printable(bytes);
        EXPECT_EQ(decodedByteByByte(std::string(bytes) + "x"), std::vector<Key>{Key::character('x')})
            << printable(bytes);
    }
}

// Keys held with Ctrl, Alt or Meta, and function keys with Shift, which no screen reads: each
// sequence is taken whole and gives no key, so that nothing of it is typed.
TEST(KeyStreamDecoder, KeysTheProgramDoesNotReadAreDroppedWhole)
{
    // clang-format off
    const char* const unread[] = {
        // xterm's modifier parameters: Ctrl, Alt, Meta, Ctrl+Shift.
        "\x1b[1;5C", "\x1b[1;5D", "\x1b[1;3A", "\x1b[1;9C", "\x1b[1;6B", "\x1bO5C", "\x1b[1;5H", "\x1b[1;5E",
        "\x1b[3;5~", "\x1b[5;5~", "\x1b[6;3~",
        // rxvt's Ctrl with ESC O a-d and with the final bytes ^ and @.
        "\x1bOd", "\x1bOa", "\x1b[3^", "\x1b[5@",
        // Function keys with a modifier, Shift included; VT220's F13-F20, rxvt's Shift+F3 to F10.
        "\x1b[1;2P", "\x1b[1;5Q", "\x1b[15;3~", "\x1b[24;2~", "\x1bO2P", "\x1b[25~", "\x1b[34~", "\x1b[15$",
    };
    // Each after an Esc that comes at once: the key with Alt.
    const char* const afterEsc[] = {
        "a", "A", "q", "1", "\r", "\x7f", "\t", "\x1b[A", "\x1bOP", "\x1b[1;5C",
    };
    // clang-format on
    std::vector<std::string> sequences(std::begin(unread), std::end(unread));
    for (const char* key : afterEsc)
        sequences.push_back(std::string("\x1b") + key);
    for (const std::string& bytes : sequences) {
        EXPECT_EQ(decoded(bytes + "x"), std::vector<Key>{Key::character('x')}) << printable(bytes);
        EXPECT_EQ(decodedByteByByte(bytes + "x"), std::vector<Key>{Key::character('x')}) << printable(bytes);
    }
}

// Esc Esc (Alt+Esc), and Esc with only a sequence's first byte, when the wait for more runs out.
TEST(KeyStreamDecoder, AnEscWithAltOrCutShortAfterItsFirstByteGivesNoKey)
{
    for (const std::string_view bytes : {"\x1b\x1b", "\x1b[", "\x1bO", "\x1bP", "\x1b]"}) {
        KeyStreamDecoder decoder(Encoding::Utf8);
        std::deque<Key> keys;
        decoder.feed(bytes, keys);
        EXPECT_TRUE(decoder.holdsPartialKey()) << printable(bytes);
        decoder.endOfInput(keys);
        decoder.feed("x", keys);
        EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()), std::vector<Key>{Key::character('x')})
            << printable(bytes);
    }
}

TEST(KeyStreamDecoder, TheMouseReportAtTheMainMenuGivesNoKeys)
{
    // Without the whole-sequence reading these arrived as "[<0;10;7M": the "1" key among them.
    EXPECT_TRUE(decoded("\x1b[<0;10;7M").empty());
    EXPECT_TRUE(decoded("\x1b[<0;10;7m").empty());
}

TEST(KeyStreamDecoder, ASequenceCutShortIsDroppedAndTheNextKeyCountsAgain)
{
    const std::vector<Key> expected{Key::Enter, Key::Up};
    // A control byte ends the sequence and is a key of its own; an Esc starts the next one.
    EXPECT_EQ(decoded("\x1b[1;\r\x1b[A"), expected);
    // Esc and Enter is Alt+Enter, no key.
    EXPECT_EQ(decoded("\x1b[1;5\x1b\r\x1b[A"), std::vector<Key>{Key::Up});
    // A string whose Esc is no terminator ends there.
    EXPECT_EQ(decoded("\x1b]0;title\x1b[A"), std::vector<Key>{Key::Up});
    // The wait ran out inside a sequence: it is dropped, nothing of it is left over.
    KeyStreamDecoder decoder(Encoding::Utf8);
    std::deque<Key> keys;
    decoder.feed("\x1b[1;5", keys);
    EXPECT_TRUE(decoder.holdsPartialKey());
    decoder.endOfInput(keys);
    EXPECT_FALSE(decoder.holdsPartialKey());
    decoder.feed("C", keys);
    EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()), std::vector<Key>{Key::character('C')});
}

TEST(KeyStreamDecoder, EscWaitsForTheRestOfASequence)
{
    KeyStreamDecoder decoder(Encoding::Utf8);
    std::deque<Key> keys;
    decoder.feed("\x1b", keys);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(decoder.holdsPartialKey());
    decoder.feed("[", keys);
    EXPECT_TRUE(decoder.holdsPartialKey());
    decoder.feed("B", keys);
    EXPECT_FALSE(decoder.holdsPartialKey());
    EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()), std::vector<Key>{Key::Down});

    keys.clear();
    decoder.feed("\x1b", keys);
    decoder.endOfInput(keys); // no more bytes in time: Esc itself
    decoder.feed("a", keys);
    EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()), (std::vector<Key>{Key::Esc, Key::character('a')}));
}

TEST(KeyStreamDecoder, Utf8CharactersBecomeCodePage437Keys)
{
    struct Utf8Case {
        const char* bytes;
        std::vector<Key> keys;
    };
    // clang-format off
    const Utf8Case cases[] = {
        {"\xC3\xA9", {Key::character(0x82)}},            // e acute
        {"\xC2\xA3", {Key::character(0x9C)}},            // pound sign
        {"\xC3\x9F", {Key::character(0xE1)}},            // sharp s
        {"\xE2\x96\x88", {Key::character(0xDB)}},        // full block
        {"\xE2\x82\xAC" "b", {Key::Unrepresentable, Key::character('b')}},     // the euro sign is not in the PC set
        {"\xF0\x9F\x98\x80" "b", {Key::Unrepresentable, Key::character('b')}}, // nor is anything beyond the first plane
        // Bytes that make no character are refused as a key no field takes.
        {"\xC0\x80" "b", {Key::Unrepresentable, Key::Unrepresentable, Key::character('b')}}, // an overlong form
        {"\xED\xA0\x80" "b", {Key::Unrepresentable, Key::character('b')}},                // a surrogate
        {"\xF4\x90\x80\x80" "b", {Key::Unrepresentable, Key::character('b')}},            // beyond U+10FFFF
        {"\xA9" "b", {Key::Unrepresentable, Key::character('b')}},                        // a lone continuation byte
        {"\xC3" "b", {Key::Unrepresentable, Key::character('b')}},                        // a character cut short
        {"\xC3\x1b[A", {Key::Unrepresentable, Key::Up}},
        {"\xC3", {Key::Unrepresentable}},                                                 // and the wait ran out
        {"\x1b\xC3\xA9", {}},              // Alt with a character
    };
    // clang-format on
    for (const Utf8Case& utf8 : cases) {
        EXPECT_EQ(decoded(utf8.bytes), utf8.keys) << printable(utf8.bytes);
        EXPECT_EQ(decodedByteByByte(utf8.bytes), utf8.keys) << "byte by byte: " << printable(utf8.bytes);
    }
}

// Text from systems that send letters decomposed: a base letter followed by combining marks.
TEST(KeyStreamDecoder, ALetterAndACombiningMarkBecomeTheCodePagesLetter)
{
    struct ComposedCase {
        const char* bytes;
        std::vector<Key> keys;
    };
    // clang-format off
    const ComposedCase cases[] = {
        {"e\xCC\x81", {Key::character(0x82)}},                           // e, acute: e acute
        {"E\xCC\x81" "b", {Key::character(0x90), Key::character('b')}},  // E acute, then b
        {"n\xCC\x83", {Key::character(0xA4)}},                           // n tilde
        {"A\xCC\x8A", {Key::character(0x8F)}},                           // A ring
        {"C\xCC\xA7", {Key::character(0x80)}},                           // C cedilla
        {"y\xCC\x88", {Key::character(0x98)}},                           // y diaeresis
        {"u\xCC\x88u\xCC\x88", {Key::character(0x81), Key::character(0x81)}},
        // A mark the code page has no letter for beeps, and the letter stays.
        {"e\xCC\xA8", {Key::character('e'), Key::Unrepresentable}},     // e ogonek
        {"x\xCC\x81", {Key::character('x'), Key::Unrepresentable}},     // x acute
        {"\xC3\xA9\xCC\x81", {Key::character(0x82), Key::Unrepresentable}}, // a second accent on e acute
        {"a\xCC\x88\xCC\x81", {Key::character(0x84), Key::Unrepresentable}}, // a second mark
        {"\xCC\x81", {Key::Unrepresentable}},                            // a mark with nothing before it
        {"\x1b[A\xCC\x81", {Key::Up, Key::Unrepresentable}},            // or a key without a character
        {"\x1b" "e\xCC\x81", {Key::Unrepresentable}},                  // Alt took the e
    };
    // clang-format on
    for (const ComposedCase& composed : cases) {
        EXPECT_EQ(decoded(composed.bytes), composed.keys) << printable(composed.bytes);
        EXPECT_EQ(decodedByteByByte(composed.bytes), composed.keys) << "byte by byte: " << printable(composed.bytes);
    }
}

// The mark joins the letter as long as the letter still waits to be taken; once it has been taken,
// it is a character the code page lacks.
TEST(KeyStreamDecoder, AMarkJoinsTheLetterOnlyWhileTheLetterWaits)
{
    KeyStreamDecoder decoder(Encoding::Utf8);
    std::deque<Key> keys;
    decoder.feed("e", keys);
    decoder.feed("\xCC\x81", keys);
    EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()), std::vector<Key>{Key::character(0x82)});

    keys.clear();
    decoder.feed("e", keys);
    keys.clear();
    decoder.feed("\xCC\x81", keys);
    EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()), std::vector<Key>{Key::Unrepresentable});
}

// Sets a locale for the character type for as long as it lives, or says it is not there.
class CharacterLocale {
public:
    explicit CharacterLocale(const char* name) : previous_(std::setlocale(LC_CTYPE, nullptr))
    {
        available_ = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~CharacterLocale() { std::setlocale(LC_CTYPE, previous_.c_str()); }
    CharacterLocale(const CharacterLocale&) = delete;
    CharacterLocale& operator=(const CharacterLocale&) = delete;

    bool available() const { return available_; }

private:
    std::string previous_;
    bool available_ = false;
};

TEST(KeyStreamDecoder, InTheCLocaleHighBytesAreRefusedEachAndSequencesStay)
{
    // The C locale's character set is ASCII: an e acute in UTF-8 is two bytes it cannot read, and
    // no byte waits for another.
    const CharacterLocale locale("C");
    ASSERT_TRUE(locale.available());
    EXPECT_EQ(decoded("\xC3\xA9"
                      "b",
                      Encoding::Locale),
              (std::vector<Key>{Key::Unrepresentable, Key::Unrepresentable, Key::character('b')}));
    KeyStreamDecoder decoder(Encoding::Locale);
    std::deque<Key> keys;
    decoder.feed("\xC3", keys);
    EXPECT_FALSE(decoder.holdsPartialKey());
    EXPECT_EQ(decoded("a\x1bOq\x1b[3~", Encoding::Locale),
              (std::vector<Key>{Key::character('a'), Key::character('1'), Key::Delete}));
}

TEST(KeyStreamDecoder, InAnIsoLatin1LocaleEachByteIsItsCharacter)
{
    if (!localeInstalled(Latin1Locale))
        GTEST_SKIP() << "the locale en_US.ISO-8859-1 is not installed and localedef could not make it";
    const CharacterLocale locale(Latin1Locale.name.c_str());
    ASSERT_TRUE(locale.available());
    EXPECT_EQ(decoded("Jos\xE9 \xA3\xBD\xBB", Encoding::Locale),
              (std::vector<Key>{Key::character('J'), Key::character('o'), Key::character('s'), Key::character(0x82),
                                Key::character(' '), Key::character(0x9C), Key::character(0xAB),
                                Key::character(0xAF)}));
    // A character of the set that the code page lacks (the registered sign).
    EXPECT_EQ(decoded("\xAE", Encoding::Locale), std::vector<Key>{Key::Unrepresentable});
}

struct DescribedKeyCase {
    const char* bytes;
    std::vector<Key> keys;
};

TEST(KeyStreamDecoder, TheSequencesADescriptionNamesAreItsKeys)
{
    // Parts of the descriptions of ansi (Insert ESC [ L, F1 ESC [ M, F4 ESC [ P) and VT52 (cursor
    // up ESC A, F1 ESC P).
    const std::vector<DescribedKey> described{{"\x1b[L", Key::Insert},
                                              {"\x1b[M", Key::F1},
                                              {"\x1b[P", Key::F4},
                                              {"\x1b"
                                               "A",
                                               Key::Up},
                                              {"\x1bP", Key::F1},
                                              {"\x1bOw", Key::End}};
    // clang-format off
    const DescribedKeyCase cases[] = {
        {"\x1b[L", {Key::Insert}},
        {"\x1b[Mabc", {Key::F1, Key::character('a'), Key::character('b'), Key::character('c')}}, // no mouse report
        {"\x1b[P", {Key::F4}},                // the description's form before the program's own
        {"\x1b" "A", {Key::Up}},
        {"\x1bPx", {Key::F1, Key::character('x')}}, // not the start of a string
        {"\x1bOw", {Key::End}},
        {"\x1b\x1b[L", {}},                                  // Alt+Insert
        {"\x1b[2~\x1b[1;2C", {Key::Insert, Key::Right}}, // the program's own forms stay
    };
    // clang-format on
    for (const DescribedKeyCase& keyCase : cases) {
        for (const bool byteByByte : {false, true}) {
            KeyStreamDecoder decoder(Encoding::Utf8, described);
            std::deque<Key> keys;
            const std::string_view bytes = keyCase.bytes;
            for (std::size_t at = 0; at < bytes.size(); at += byteByByte ? 1 : bytes.size())
                decoder.feed(bytes.substr(at, byteByByte ? 1 : bytes.size()), keys);
            decoder.endOfInput(keys);
            EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()), keyCase.keys)
                << printable(keyCase.bytes) << (byteByByte ? " byte by byte" : "");
        }
    }
    // Without the description ESC [ L is no key.
    EXPECT_TRUE(decoded("\x1b[L").empty());
}

} // namespace
