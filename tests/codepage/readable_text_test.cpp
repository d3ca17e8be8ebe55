/*
 * Checks how text held in code page 437 is made fit to show in UTF-8, as plain bytes and in a
 * Latin-1 locale. In each spelling control codes must come out as visible characters or blanks, so
 * that text holding an escape sequence cannot steer the terminal.
 */
#include "codepage/readable_text.h"
#include "support/installed_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

TEST(ReadableText, EveryCodeInUtf8IsTheCharacterItsGlyphShows)
{
    // ESC becomes a left arrow and BEL a bullet, which leaves the sequence as harmless text; NUL
    // becomes a space.
    const struct {
        std::string codes;
        const char* text;
    } cases[] = {
        {"Pat Example 1.00", "Pat Example 1.00"},
        {"\x1B]0;PWNED\x07\x1B[2J", "\xE2\x86\x90]0;PWNED\xE2\x80\xA2\xE2\x86\x90[2J"},
        {std::string("\x01\x0A\x0D\x7F\x00", 5), "\xE2\x98\xBA\xE2\x97\x99\xE2\x99\xAA\xE2\x8C\x82 "},
        {"Jos\x82 M\x81ller \x9B\xFF", "Jos\xC3\xA9 M\xC3\xBCller \xC2\xA2\xC2\xA0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readableText(c.codes, NameSpelling::Utf8), c.text);
}

// The tests run in the C locale, whose character set is ASCII: the code page's bytes 160-255 stay.
TEST(ReadableText, AsBytesNoControlCodeAndNoC1ByteIsLeft)
{
    // 0x82 is é in the code page but a C1 control as a bare byte, so it turns into a question
    // mark.
    const struct {
        std::string codes;
        std::string text;
    } cases[] = {
        {"Pat Example 1.00", "Pat Example 1.00"},
        {"\x1B]0;PWNED\x07\x1B[2J", "?]0;PWNED??[2J"},
        {std::string("\x01\x0A\x0D\x7F\x00", 5), "???? "},
        {"Jos\x82 M\x81ller \x9B\x9F", "Jos? M?ller ??"},
        {"\xA0\xE1\xFF", "\xA0\xE1\xFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readableText(c.codes, NameSpelling::Bytes), c.text);
    // One byte in must give one byte out, for all 256 codes.
    for (int code = 0; code < 256; ++code) {
        const std::string text = readableText(std::string(1, static_cast<char>(code)), NameSpelling::Bytes);
        ASSERT_EQ(text.size(), 1u);
        const auto byte = static_cast<unsigned char>(text[0]);
        EXPECT_TRUE(byte >= 0x20 && byte != 0x7F && (byte < 0x80 || byte >= 0xA0)) << "code " << code;
    }
}

TEST(ReadableText, InAnIsoLatin1LocaleEachCodeIsItsCharacterThereOrAQuestionMark)
{
    if (!localeInstalled(Latin1Locale))
        GTEST_SKIP() << "the locale en_US.ISO-8859-1 is not installed and localedef could not make it";
    const char* const previous = std::setlocale(LC_CTYPE, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string before = previous != nullptr ? previous : "C";
    ASSERT_NE(std::setlocale(LC_CTYPE, Latin1Locale.name.c_str()), nullptr);
    // The literal is split after \x9C since the hex escape would otherwise take in the 5.
    EXPECT_EQ(readableText("Jos\x82 M\x81ller \x9C"
                           "5 \xAB \xFF",
                           NameSpelling::Locale),
              "Jos\xE9 M\xFCller \xA3"
              "5 \xBD \xA0");
    // Latin-1 has neither the arrow nor the box line of 0xC4, so both show as question marks.
    EXPECT_EQ(readableText("\x1B]0;PWNED\x07\x1B[2J \xC4", NameSpelling::Locale), "?]0;PWNED??[2J ?");
    for (int code = 0; code < 256; ++code) {
        const std::string text = readableText(std::string(1, static_cast<char>(code)), NameSpelling::Locale);
        ASSERT_EQ(text.size(), 1u);
        const auto byte = static_cast<unsigned char>(text[0]);
        EXPECT_TRUE(byte >= 0x20 && byte != 0x7F && (byte < 0x80 || byte >= 0xA0)) << "code " << code;
    }
    // The test above relies on the C locale, so the earlier one is put back.
    std::setlocale(LC_CTYPE, before.c_str());
}

} // namespace
