#include "screen/keyboard.h"
#include "terminal/key_stream_decoder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <deque>
#include <string>
#include <vector>

namespace {

using Encoding = KeyStreamDecoder::Encoding;

std::string ext(int scanCode)
{
    return keys::extended(scanCode);
}

// Feeds the bytes whole, then lets the wait for more run out.
std::vector<std::string> decoded(std::string_view bytes, Encoding encoding = Encoding::Utf8)
{
    KeyStreamDecoder decoder(encoding);
    std::deque<std::string> keys;
    decoder.feed(bytes, keys);
    decoder.endOfInput(keys);
    return {keys.begin(), keys.end()};
}

std::vector<std::string> decodedByteByByte(std::string_view bytes)
{
    KeyStreamDecoder decoder(Encoding::Utf8);
    std::deque<std::string> keys;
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
    std::string key;
};

// clang-format off
const SequenceCase KnownSequences[] = {
    // Cursor keys in normal and application mode, and with modifiers.
    {"\x1b[A", ext(72)}, {"\x1b[B", ext(80)}, {"\x1b[C", ext(77)}, {"\x1b[D", ext(75)},
    {"\x1bOA", ext(72)}, {"\x1bOB", ext(80)}, {"\x1bOC", ext(77)}, {"\x1bOD", ext(75)},
    {"\x1b[1;5C", ext(116)}, {"\x1b[1;5D", ext(115)}, {"\x1b[1;3A", ext(152)}, {"\x1b[1;2B", ext(80)},
    {"\x1b[1;9C", ext(157)}, {"\x1bO5C", ext(116)},
    // rxvt: Shift with ESC [ a-d, Ctrl with ESC O a-d.
    {"\x1b[a", ext(72)}, {"\x1bOd", ext(115)},
    // Home and End: xterm, application mode, VT220, rxvt.
    {"\x1b[H", ext(71)}, {"\x1b[F", ext(79)}, {"\x1bOH", ext(71)}, {"\x1bOF", ext(79)},
    {"\x1b[1~", ext(71)}, {"\x1b[4~", ext(79)}, {"\x1b[7~", ext(71)}, {"\x1b[8~", ext(79)},
    {"\x1b[1;5H", ext(119)}, {"\x1b[E", ext(76)}, {"\x1bOE", ext(76)},
    // Editing keys, plain, with xterm's modifiers and with rxvt's final bytes.
    {"\x1b[2~", ext(82)}, {"\x1b[3~", ext(83)}, {"\x1b[5~", ext(73)}, {"\x1b[6~", ext(81)},
    {"\x1b[3;5~", ext(147)}, {"\x1b[5;5~", ext(132)}, {"\x1b[6;3~", ext(161)},
    {"\x1b[2$", ext(82)}, {"\x1b[3^", ext(147)}, {"\x1b[5@", ext(132)},
    // F1-F12: xterm, VT220/rxvt, the Linux console, with modifiers.
    {"\x1bOP", ext(59)}, {"\x1bOQ", ext(60)}, {"\x1bOR", ext(61)}, {"\x1bOS", ext(62)},
    {"\x1b[11~", ext(59)}, {"\x1b[12~", ext(60)}, {"\x1b[13~", ext(61)}, {"\x1b[14~", ext(62)},
    {"\x1b[15~", ext(63)}, {"\x1b[17~", ext(64)}, {"\x1b[18~", ext(65)}, {"\x1b[19~", ext(66)},
    {"\x1b[20~", ext(67)}, {"\x1b[21~", ext(68)}, {"\x1b[23~", ext(133)}, {"\x1b[24~", ext(134)},
    {"\x1b[[A", ext(59)}, {"\x1b[[E", ext(63)},
    {"\x1b[1;2P", ext(84)}, {"\x1b[1;5Q", ext(95)}, {"\x1b[15;3~", ext(108)}, {"\x1b[24;2~", ext(136)},
    {"\x1bO2P", ext(84)}, {"\x1b[25~", ext(86)}, {"\x1b[34~", ext(93)},
    {"\x1b[Z", ext(15)},
    // The application keypad.
    {"\x1bOM", "\r"}, {"\x1bOp", "0"}, {"\x1bOq", "1"}, {"\x1bOy", "9"}, {"\x1bOn", "."},
    {"\x1bOk", "+"}, {"\x1bOm", "-"}, {"\x1bOj", "*"}, {"\x1bOo", "/"}, {"\x1bOX", "="},
    // Esc followed at once by a key: Alt.
    {"\x1b" "a", ext(30)}, {"\x1b" "A", ext(30)}, {"\x1bq", ext(16)}, {"\x1bm", ext(50)},
    {"\x1b" "1", ext(120)}, {"\x1b" "0", ext(129)}, {"\x1b\r", ext(28)}, {"\x1b\x7f", ext(14)},
    {"\x1b\x1b", ext(1)}, {"\x1b\x1b[A", ext(152)},
    // A lone Esc, and Esc with only a sequence's first byte before the wait ran out.
    {"\x1b", "\x1b"}, {"\x1b[", ext(26)}, {"\x1bO", ext(24)},
    // Plain characters as the PC delivers them.
    {"a", "a"}, {"\r", "\r"}, {"\n", "\r"}, {"\x7f", "\b"}, {"\b", "\b"}, {"\t", "\t"}, {"\x03", "\x03"},
    {"\x1c", "\x1c"}, {"\x1a", "\x1a"},
};
// clang-format on

TEST(KeyStreamDecoder, EachKnownSequenceIsOneKey)
{
    for (const SequenceCase& sequence : KnownSequences) {
        const std::vector<std::string> expected{sequence.key};
        EXPECT_EQ(decoded(sequence.bytes), expected) << printable(sequence.bytes);
        EXPECT_EQ(decodedByteByByte(sequence.bytes), expected) << "byte by byte: " << printable(sequence.bytes);
    }
}

TEST(KeyStreamDecoder, KnownSequencesInARowStayApart)
{
    std::string bytes;
    std::vector<std::string> expected;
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
        "\x1b[O", // focus in and out
        "\x1b[200~",
        "\x1b[201~",   // paste brackets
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
        EXPECT_EQ(decoded(std::string(bytes) + "x"), std::vector<std::string>{"x"}) << printable(bytes);
        EXPECT_EQ(decodedByteByByte(std::string(bytes) + "x"), std::vector<std::string>{"x"}) << printable(bytes);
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
    const std::vector<std::string> expected{"\r", ext(72)};
    // A control byte ends the sequence and is a key of its own; an Esc starts the next one.
    EXPECT_EQ(decoded("\x1b[1;\r\x1b[A"), expected);
    EXPECT_EQ(decoded("\x1b[1;5\x1b\r\x1b[A"), (std::vector<std::string>{ext(28), ext(72)}));
    // A string whose Esc is no terminator ends there.
    EXPECT_EQ(decoded("\x1b]0;title\x1b[A"), std::vector<std::string>{ext(72)});
    // The wait ran out inside a sequence: it is dropped, nothing of it is left over.
    KeyStreamDecoder decoder(Encoding::Utf8);
    std::deque<std::string> keys;
    decoder.feed("\x1b[1;5", keys);
    EXPECT_TRUE(decoder.holdsPartialKey());
    decoder.endOfInput(keys);
    EXPECT_FALSE(decoder.holdsPartialKey());
    decoder.feed("C", keys);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), std::vector<std::string>{"C"});
}

TEST(KeyStreamDecoder, EscWaitsForTheRestOfASequence)
{
    KeyStreamDecoder decoder(Encoding::Utf8);
    std::deque<std::string> keys;
    decoder.feed("\x1b", keys);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(decoder.holdsPartialKey());
    decoder.feed("[", keys);
    EXPECT_TRUE(decoder.holdsPartialKey());
    decoder.feed("B", keys);
    EXPECT_FALSE(decoder.holdsPartialKey());
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), std::vector<std::string>{ext(80)});

    keys.clear();
    decoder.feed("\x1b", keys);
    decoder.endOfInput(keys); // no more bytes in time: Esc itself
    decoder.feed("a", keys);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), (std::vector<std::string>{"\x1b", "a"}));
}

TEST(KeyStreamDecoder, Utf8CharactersBecomeCodePage437Keys)
{
    struct Utf8Case {
        const char* bytes;
        std::vector<std::string> keys;
    };
    const std::string Lacking(keys::Unrepresentable);
    // clang-format off
    const Utf8Case cases[] = {
        {"\xC3\xA9", {"\x82"}},            // e acute
        {"\xC2\xA3", {"\x9C"}},            // pound sign
        {"\xC3\x9F", {"\xE1"}},            // sharp s
        {"\xE2\x96\x88", {"\xDB"}},        // full block
        {"\xE2\x82\xAC" "b", {Lacking, "b"}},     // the euro sign is not in the PC set
        {"\xF0\x9F\x98\x80" "b", {Lacking, "b"}}, // nor is anything beyond the first plane
        {"\xC0\x80" "b", {"b"}},           // an overlong form
        {"\xED\xA0\x80" "b", {"b"}},       // a surrogate
        {"\xF5\x80\x80\x80" "b", {"b"}},   // beyond U+10FFFF
        {"\xA9" "b", {"b"}},               // a lone continuation byte
        {"\xC3" "b", {"b"}},               // a character cut short
        {"\xC3\x1b[A", {ext(72)}},
        {"\x1b\xC3\xA9", {}},              // Alt with a character that has no Alt code
    };
    // clang-format on
    for (const Utf8Case& utf8 : cases) {
        EXPECT_EQ(decoded(utf8.bytes), utf8.keys) << printable(utf8.bytes);
        EXPECT_EQ(decodedByteByByte(utf8.bytes), utf8.keys) << "byte by byte: " << printable(utf8.bytes);
    }
}

TEST(KeyStreamDecoder, WithoutUtf8EachByteIsOneCharacter)
{
    // In the C locale the high bytes name no character: an e acute in UTF-8 is not one key,
    // and no byte waits for another.
    const char* const previous = std::setlocale(LC_CTYPE, "C");
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(decoded("\xC3\xA9"
                      "b",
                      Encoding::SingleByte),
              std::vector<std::string>{"b"});
    KeyStreamDecoder decoder(Encoding::SingleByte);
    std::deque<std::string> keys;
    decoder.feed("\xC3", keys);
    EXPECT_FALSE(decoder.holdsPartialKey());
    EXPECT_EQ(decoded("a\x1bOq\x1b[3~", Encoding::SingleByte), (std::vector<std::string>{"a", "1", ext(83)}));
}

} // namespace
