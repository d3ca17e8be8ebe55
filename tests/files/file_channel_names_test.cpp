/*
 * Checks how a FileChannel turns a typed name into the name on disk under each NameSpelling. The
 * helpers go through the channel, while the tests also look at the disk directly, so a wrong
 * spelling cannot hide behind the same mistake made when reading back.
 */
#include "failure/failure.h"
#include "files/file_channel.h"
#include "support/expect_failure.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

namespace {

std::string readThrough(FileChannel& channel, const std::string& name)
{
    // The stream is the channel's own, so its bytes are copied out before the channel is closed.
    std::istream& in = channel.openForReading(FileName::typed(name, channel.fileNames()));
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    channel.close();
    return bytes;
}

void writeThrough(FileChannel& channel, const std::string& name, std::string_view bytes)
{
    channel.openForWriting(FileName::typed(name, channel.fileNames()));
    channel.write(bytes);
    channel.close();
}

TEST(FileChannelNames, InUtf8ANameIsCreatedAndOpenedInTheSystemsSpelling)
{
    const TemporaryDirectory directory;
    FileChannel channel(NameSpelling::Utf8);

    writeThrough(channel, "Caf\x82.kif", "written");

    // Byte 82 is é in code page 437, which UTF-8 spells C3 A9.
    EXPECT_EQ(readFileBytes("Caf\xC3\xA9.kif"), "written");
    EXPECT_FALSE(std::filesystem::exists("Caf\x82.kif"));
    EXPECT_EQ(readThrough(channel, "Caf\x82.kif"), "written");
}

TEST(FileChannelNames, InUtf8ANameSpelledInCodePage437BytesIsNotFound)
{
    const TemporaryDirectory directory;
    writeFileBytes("M\x84rz.kif", "old");
    FileChannel channel(NameSpelling::Utf8);
    // Byte 84 is ä in code page 437, so the name sought is spelled C3 A4 and the raw byte on disk
    // does not match it.
    expectFailure(FailureKind::FileNotFound,
                  [&] { channel.openForReading(FileName::typed("M\x84rz.kif", NameSpelling::Utf8)); });
}

TEST(FileChannelNames, WithoutUtf8NamesPassByteForByte)
{
    const TemporaryDirectory directory;
    FileChannel channel(NameSpelling::Bytes);

    writeThrough(channel, "Caf\x82.kif", "written");

    EXPECT_EQ(readFileBytes("Caf\x82.kif"), "written");
    EXPECT_FALSE(std::filesystem::exists("Caf\xC3\xA9.kif"));
    EXPECT_EQ(readThrough(channel, "Caf\x82.kif"), "written");
}

} // namespace
