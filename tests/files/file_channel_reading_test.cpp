/*
 * Checks which files a FileChannel refuses to open for reading, and that a refusal comes promptly
 * and leaves the channel closed. The cases are files over ReadLimit, files locked by someone else,
 * and names that are not regular files. Two tests change the file system around an opening: one
 * lets the file grow after its size was checked, the other swaps the name while a child process
 * keeps opening it.
 */
#include "failure/failure.h"
#include "files/file_channel.h"
#include "files/unique_fd.h"
#include "support/expect_failure.h"
#include "support/file_bytes.h"
#include "support/plain_name.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Linux gives ru_maxrss in kilobytes as a high-water mark that never falls, so the difference
// between two calls shows how far the peak rose in between.
long peakResidentKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct FileChannelReading : testing::Test {
    TemporaryDirectory directory;
    FileChannel channel;
};

TEST_F(FileChannelReading, AHugeSparseFileIsRefusedAtOnceWithoutReadingIt)
{
    writeFileBytes("huge.dat", "\"KIF\"\r\n");
    // Extends the few bytes written to 1 GiB with a hole, so the size is huge while hardly any
    // disk is used.
    ASSERT_EQ(::truncate("huge.dat", 1L << 30), 0);
    const long before = peakResidentKilobytes();
    const auto start = std::chrono::steady_clock::now();
    const Failure failure = expectFailure(FailureKind::General, [&] {
        std::istream& in = channel.openForReading(plainName("huge.dat"));
        const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ADD_FAILURE() << "opened; read " << all.size() << " bytes";
    });
    EXPECT_STREQ(failure.what(), "File too large");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "a hang, not a timing goal";
    // The bound is 10 MiB, far below the 1 GiB that holding the content would take.
    EXPECT_LT(peakResidentKilobytes() - before, 10 * 1024);
    EXPECT_FALSE(channel.isOpen());
}

TEST_F(FileChannelReading, AFileOfTheLimitIsReadWholeAndOneThatGrowsEndsThere)
{
    const std::string limit(FileChannel::ReadLimit, 'x');
    writeFileBytes("limit.dat", limit);
    {
        std::istream& in = channel.openForReading(plainName("limit.dat"));
        // Grows after the opening checked its size.
        std::FILE* file = std::fopen("limit.dat", "ab");
        ASSERT_NE(file, nullptr);
        std::fputs("more bytes past the limit", file);
        // Closing flushes the added bytes to the file, so they are there before the stream is
        // read.
        std::fclose(file);
        const std::string read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(read, limit);
        channel.close();
    }
    // One byte over the limit is enough for a refusal, where exactly the limit was accepted above.
    writeFileBytes("over.dat", limit + "x");
    EXPECT_THROW(channel.openForReading(plainName("over.dat")), Failure);
}

// A file that another program holds locked while it rewrites it in place is not read half
// rewritten: the reading waits a little and then says why it could not read.
TEST_F(FileChannelReading, AFileHeldLockedForARewriteIsNotRead)
{
    writeFileBytes("march.dat", "\"KIF\"\r\n");
    const UniqueFd rewriter(::open("march.dat", O_WRONLY | O_CLOEXEC));
    // A flock belongs to the open file description, so this one conflicts with the channel's own
    // opening even within one process.
    ASSERT_EQ(::flock(rewriter.get(), LOCK_EX), 0);

    const Failure failure =
        expectFailure(FailureKind::General, [&] { channel.openForReading(plainName("march.dat")); });

    EXPECT_EQ(failure.reason(), "march.dat: Locked by another program");
    EXPECT_FALSE(channel.isOpen());
}

TEST_F(FileChannelReading, WhatIsNotARegularFileIsABadFileName)
{
    ASSERT_EQ(::mkfifo("pipe.dat", 0600), 0);
    ASSERT_EQ(::mkdir("folder.dat", 0700), 0);
    for (const char* name : {"pipe.dat", "folder.dat"}) {
        SCOPED_TRACE(name);
        // A plain blocking open of a FIFO waits for a writer, and none ever comes here.
        expectFailure(FailureKind::BadFileName, [&] { channel.openForReading(plainName(name)); });
        EXPECT_FALSE(channel.isOpen());
    }
}

// The name is swapped between a regular file and a FIFO all the time while a child opens it: an
// opening that checks the name and then opens it would at some point wait for a FIFO writer.
TEST_F(FileChannelReading, AFifoSwappedInUnderTheNameNeverHoldsTheOpening)
{
    writeFileBytes("regular", "\"KIF\"\r\n");
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    // The child ends with _exit, so it never runs the fixture's destructors on the directory the
    // parent still uses. A Failure is expected whenever the name is missing or is the FIFO.
    if (reader == 0) {
        for (int opening = 0; opening < 20000; ++opening) {
            FileChannel own;
            try {
                own.openForReading(plainName("data.dat"));
            } catch (const Failure&) {
            }
        }
        ::_exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(reader, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
        ::rename("regular", "data.dat");
        ::rename("data.dat", "regular");
        ::rename("fifo", "data.dat");
        ::rename("data.dat", "fifo");
    }
    // Still zero means the deadline passed with the child running; it is killed and reaped before
    // the test fails.
    if (ended == 0) {
        ::kill(reader, SIGKILL);
        ::waitpid(reader, &status, 0);
        FAIL() << "an opening waited for a FIFO writer";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
