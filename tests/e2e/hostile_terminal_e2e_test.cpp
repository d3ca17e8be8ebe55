// The program and its unsaved work outlive whatever the terminal does: a paste far larger than any
// screen, a size past what curses can hold, output that nobody reads.

#include "e2e/program_memory.h"
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

using e2e::InstrumentedProgram;
using e2e::peakResidentKilobytes;
using e2e::SessionOptions;
using e2e::TerminalSession;
using e2e::typeUnsavedWork;

namespace {

// The work typed by typeUnsavedWork, kept as a data file.
void expectKeptWork(const std::filesystem::path& file)
{
    EXPECT_EQ(readFileBytes(file).substr(7 + 9 + 6, 17), "\"\",1234.56,\"\",0\r\n") << file;
}

constexpr std::size_t PasteBytes = 32 * 1024 * 1024;
constexpr rlim_t AddressSpaceBytes = 1024 * 1024 * 1024;
// The performance table's goal (doc/DEVELOPMENT.md) for the peak resident memory of the whole
// program (4.5 MB), which the paste must not add to the program's own peak: a queue of every
// pasted key would add a gigabyte.
// Relative, so that an instrumented build passes as well.
constexpr long ResidentGoalKilobytes = 4608;

TEST(HostileTerminal, APasteFloodAtAPromptKeepsMemoryLowAndTheWork)
{
    SessionOptions options;
    // An instrumented program reserves more address space than any such limit allows, and keeps
    // what it frees resident for a while unless told not to.
    if (InstrumentedProgram)
        options.environment["ASAN_OPTIONS"] = "quarantine_size_mb=0";
    else
        options.addressSpaceBytes = AddressSpaceBytes;
    TerminalSession session(options);
    typeUnsavedWork(session);
    const long before = peakResidentKilobytes(session.pid());

    session.type(std::string(PasteBytes, 'x'));
    ASSERT_FALSE(session.waitForExit(std::chrono::milliseconds(0))) << session.screenDump();
    ASSERT_NO_FATAL_FAILURE(e2e::waitIdle(session));
    EXPECT_LT(peakResidentKilobytes(session.pid()) - before, ResidentGoalKilobytes);

    session.sendSignal(SIGHUP);
    EXPECT_EQ(session.waitForExit(), 1);
    expectKeptWork(session.directory() / "TALLORANDIVEX.save");
}

// SIGTERM while the program's drawing waits for a terminal whose reader has stopped: the work is
// kept at once, and the program ends all the same.
TEST(HostileTerminal, SigtermWhileTheOutputIsBlockedKeepsTheWorkWithinASecond)
{
    TerminalSession session;
    typeUnsavedWork(session);
    session.stopReading();
    // Each resize draws the whole screen again, until the terminal takes no more.
    int columns = 80;
    ASSERT_TRUE(session.waitUntil([&] {
        columns = columns == 80 ? 81 : 80;
        session.reportSize(columns, 25);
        return session.blockedWritingOutput();
    }));

    session.sendSignal(SIGTERM);
    const std::filesystem::path copy = session.directory() / "TALLORANDIVEX.save";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!std::filesystem::exists(copy) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(std::filesystem::exists(copy)) << "no copy a second after SIGTERM";
    expectKeptWork(copy);
    EXPECT_EQ(session.waitForExit(), 1);
}

struct HugeSize {
    const char* name;
    int columns;
    int rows;
    bool atStart; // or by a resize at the main menu
};

void PrintTo(const HugeSize& size, std::ostream* out)
{
    *out << size.name;
}

class HugeTerminal : public testing::TestWithParam<HugeSize> {};

TEST_P(HugeTerminal, LeavesTheProgramRunningAndAnsweringBackAtItsSize)
{
    const HugeSize& huge = GetParam();
    SessionOptions options;
    if (huge.atStart)
        options.reportedColumnsAndRows = std::pair{huge.columns, huge.rows};
    TerminalSession session(options);
    if (!huge.atStart) {
        ASSERT_NO_FATAL_FAILURE(e2e::startAtMainMenu(session));
        session.reportSize(huge.columns, huge.rows);
    }
    ASSERT_NO_FATAL_FAILURE(e2e::waitIdle(session));
    ASSERT_FALSE(session.waitForExit(std::chrono::milliseconds(0))) << session.screenDump();

    session.resize(80, 25);
    ASSERT_NO_FATAL_FAILURE(e2e::startAtMainMenu(session));
    e2e::expectMainMenuAnswers(session);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, HugeTerminal,
    testing::Values(HugeSize{"ColumnsAtStart", 32768, 25, true}, HugeSize{"RowsAtStart", 80, 32768, true},
                    HugeSize{"BothAtStart", 32768, 32768, true}, HugeSize{"ColumnsByResize", 32768, 25, false},
                    HugeSize{"RowsByResize", 80, 32768, false}, HugeSize{"BothByResize", 32768, 32768, false}),
    [](const auto& test) { return std::string(test.param.name); });

// The size the terminal reports is the one shown, whatever LINES and COLUMNS say: the screen is
// drawn at its place, and a size of their own past curses' bound costs no memory.
TEST(TerminalSize, LinesAndColumnsInTheEnvironmentAreNotTaken)
{
    TerminalSession plain;
    ASSERT_NO_FATAL_FAILURE(e2e::startAtMainMenu(plain));
    const long plainPeak = peakResidentKilobytes(plain.pid());
    for (const auto& [columns, rows] : {std::pair{"200", "60"}, std::pair{"20000", "20000"}}) {
        SessionOptions options;
        options.environment["COLUMNS"] = columns;
        options.environment["LINES"] = rows;
        TerminalSession session(options);
        ASSERT_NO_FATAL_FAILURE(e2e::startAtMainMenu(session)) << columns << " x " << rows;
        EXPECT_EQ(session.rowText(1), plain.rowText(1)) << columns << " x " << rows << session.screenDump();
        EXPECT_EQ(session.rowText(20), plain.rowText(20)) << columns << " x " << rows << session.screenDump();
        EXPECT_LT(peakResidentKilobytes(session.pid()) - plainPeak, ResidentGoalKilobytes) << columns << " x " << rows;
    }
}

} // namespace
