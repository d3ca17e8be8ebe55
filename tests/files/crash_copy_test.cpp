/*
 * Each test hands texts and candidate places to a forked child, which keeps them, writes the crash
 * copy and sends its message through a pipe. The parent compares that message with the expected
 * line. What the child keeps in memory ends with it, while the files it writes stay on disk for
 * the parent to inspect.
 */
#include "files/crash_copy.h"

#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// What a crash does with the copy kept ready, in a child process of its own (the copy is the
// process'): the line it tells, read from a pipe.
std::string crashAfter(const std::function<void()>& keeping)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        keeping();
        writeCrashCopy();
        tellOfCrashCopy(pipeEnds[1]);
        tellOfCrashCopy(pipeEnds[1]); // told once
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string told;
    char buffer[256];
    // Read returns 0 only once no write end is open, so the parent closes its own end first;
    // otherwise this loop would hang after the child exits.
    for (ssize_t got = 0; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return told;
}

TEST(CrashCopy, GoesToTheFirstPlaceThatTakesItUnderAFreeNameWithMode0600)
{
    const TemporaryDirectory directory;
    writeFileBytes("plain-file", "");
    writeFileBytes("work.save", "earlier");
    // The child inherits this mask, which would cut a requested 0600 down to 0400, so the mode
    // checked below cannot come from the creation mode alone.
    const mode_t umaskBefore = ::umask(0277);
    const std::string told = crashAfter([] {
        // The first place lacks its directory and the second treats a regular file as one, so both
        // fail. The third name is taken, which leads to work.save.1.
        keepForACrash("the figures", {{"missing/work.save", "missing/work.save"},
                                      {"plain-file/work.save", "plain-file/work.save"},
                                      {"work.save", "shown work.save"}});
    });
    ::umask(umaskBefore);

    EXPECT_EQ(told, "tallorandivex: unsaved work saved to shown work.save.1\n");
    EXPECT_EQ(readFileBytes("work.save"), "earlier");
    EXPECT_EQ(readFileBytes("work.save.1"), "the figures");
    struct stat status {};
    ASSERT_EQ(::stat("work.save.1", &status), 0);
    EXPECT_EQ(status.st_mode & 07777U, 0600U);
    EXPECT_EQ(fileNamesIn("."), (std::vector<std::string>{"plain-file", "work.save", "work.save.1"}));
}

TEST(CrashCopy, KeepsTheLatestTextAndNothingOnceTheWorkIsSaved)
{
    const TemporaryDirectory directory;
    EXPECT_EQ(crashAfter([] {
                  keepForACrash("first", {{"a.save", "a.save"}});
                  keepForACrash("second", {{"b.save", "b.save"}});
                  keepForACrash("third", {{"c.save", "c.save"}});
              }),
              "tallorandivex: unsaved work saved to c.save\n");
    EXPECT_EQ(readFileBytes("c.save"), "third");

    EXPECT_EQ(crashAfter([] {
                  keepForACrash("unsaved", {{"d.save", "d.save"}});
                  keepNothingForACrash();
              }),
              "");
    // c.save is left from the first crash; a.save, b.save and d.save were never created.
    EXPECT_EQ(fileNamesIn("."), std::vector<std::string>{"c.save"});
}

TEST(CrashCopy, SaysWhenNoPlaceTakesIt)
{
    const TemporaryDirectory directory;
    EXPECT_EQ(crashAfter([] {
                  keepForACrash("figures", {{"missing/a.save", "missing/a.save"}});
              }),
              "tallorandivex: unsaved work could not be saved\n");
}

} // namespace
