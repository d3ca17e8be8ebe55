// A start that cannot get what it needs says what was short: open files or memory, never another
// reason, never the runtime's own words.
#include "e2e/program_memory.h"
#include "e2e/terminal_session.h"

#include <gtest/gtest.h>

#include <string>

using e2e::SessionOptions;
using e2e::TerminalSession;

namespace {

// The program run from a shell that leaves it only the descriptors given open (standard input,
// output and error among them).
SessionOptions underDescriptorLimit(int limit)
{
    SessionOptions options;
    options.arguments = {"-c",
                         "exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; ulimit -n " + std::to_string(limit) +
                             " && exec \"$0\"",
                         options.program.string()};
    options.program = "/bin/sh";
    return options;
}

TEST(StartUpReasons, TooFewDescriptorsAreSaidSo)
{
    for (const int limit : {7, 8, 9}) {
        TerminalSession session(underDescriptorLimit(limit));
        ASSERT_TRUE(session.waitForExit()) << limit;
        session.readOutput();
        const std::string& said = session.received();
        EXPECT_NE(said.find("tallorandivex: "), std::string::npos) << limit << ": " << said;
        EXPECT_NE(said.find("Too many open files"), std::string::npos) << limit << ": " << said;
        EXPECT_EQ(said.find("unknown terminal type"), std::string::npos) << limit << ": " << said;
    }
}

// From the smallest address space the program's libraries can be loaded in up to one it starts
// in, every start either runs or says it is out of memory.
TEST(StartUpReasons, TooLittleMemoryIsSaidSo)
{
    if (e2e::InstrumentedProgram)
        GTEST_SKIP() << "an instrumented program reserves more address space than any such limit allows";
    constexpr rlim_t Step = 32 * 1024;
    for (rlim_t limit = 3 * 1024 * 1024; limit <= 7 * 1024 * 1024; limit += Step) {
        SessionOptions options;
        options.addressSpaceBytes = limit;
        options.arguments = {"--help"};
        TerminalSession session(options);
        const std::optional<int> status = session.waitForExit();
        ASSERT_TRUE(status) << limit;
        session.readOutput();
        const std::string& said = session.received();
        EXPECT_EQ(said.find("terminate called"), std::string::npos) << limit << ": " << said;
        if (*status != 0 && said.find("error while loading shared libraries") == std::string::npos) {
            EXPECT_NE(said.find("tallorandivex: out of memory"), std::string::npos) << limit << ": " << said;
        }
    }
}

} // namespace
