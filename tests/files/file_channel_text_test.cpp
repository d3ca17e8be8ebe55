/*
 * Checks the exact bytes a FileChannel hands its sink for one fixed script of writes, column moves
 * and line ends. The script runs as Codes and as Text, with both name spellings and with a sink
 * that breaks long lines, so the expected strings differ only by those choices.
 */
#include "files/file_channel.h"
#include "files/memory_sink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A sink that ends a line by itself after its 80th character, as a printer does.
class LongLinesSink : public MemorySink {
public:
    using MemorySink::MemorySink;
    bool endsLongLines() const override { return true; }
};

std::string writtenAs(FileChannel::Content content, NameSpelling spelling, bool endsLongLines = false)
{
    // Declared before the channel, so it outlives the sink that fills it.
    std::string bytes;
    FileChannel channel(spelling);
    channel.openForWriting(endsLongLines ? std::make_unique<LongLinesSink>(bytes) : std::make_unique<MemorySink>(bytes),
                           content);
    channel.write("Jos\x82");
    // Four characters are out, so five spaces follow and the next character stands in column 10,
    // even where é took two bytes.
    channel.moveToColumn(10);
    channel.write("\x1B[2J\n|");
    channel.endLine();
    // Makes 81 characters, one more than a printer's line: the break falls between a and b.
    channel.write(std::string(79, '\x82') + "ab");
    channel.endLine();
    channel.close();
    return bytes;
}

TEST(FileChannelContent, CodesPassAsTheyAreWithTheSinksLineEnds)
{
    EXPECT_EQ(writtenAs(FileChannel::Content::Codes, NameSpelling::Utf8),
              "Jos\x82     \x1B[2J\n|\r\n" + std::string(79, '\x82') + "ab\r\n");
}

TEST(FileChannelContent, TextCountsColumnsInCharactersAndEndsLinesWithLineFeeds)
{
    const std::string e = "\xC3\xA9";
    std::string longLine;
    for (int i = 0; i < 79; ++i)
        longLine += e;
    EXPECT_EQ(writtenAs(FileChannel::Content::Text, NameSpelling::Utf8),
              "Jos" + e + "     \xE2\x86\x90[2J\xE2\x97\x99|\n" + longLine + "ab\n");
    EXPECT_EQ(writtenAs(FileChannel::Content::Text, NameSpelling::Utf8, true),
              "Jos" + e + "     \xE2\x86\x90[2J\xE2\x97\x99|\n" + longLine + "a\nb\n")
        << "a printer's line is 80 characters, however many bytes they take";
    // With the Bytes spelling, each character outside ASCII and each control code in the text
    // becomes a single question mark, so the columns stay the same.
    EXPECT_EQ(writtenAs(FileChannel::Content::Text, NameSpelling::Bytes),
              "Jos?     ?[2J?|\n" + std::string(79, '?') + "ab\n");
}

} // namespace
