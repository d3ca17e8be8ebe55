// Runs the program in an 80 x 25 pseudo-terminal the way a user does, several times, beside a
// raw echo program that gives the floor of every figure, and prints the performance table; then
// the program beside the raw echo, a one-field ncurses program and nano, in interleaved rounds,
// an earlier build of the program among them when one is named.
//   terminal_bench [runs [rounds [earlier-program]]]     (0 runs or rounds: that table left out)
#include "e2e/sample_data_file.h"
#include "e2e/terminal_session.h"
#include "figure_table.h"
#include "process_usage.h"
#include "side_by_side.h"
#include "support/temporary_directory.h"
#include "terminal_measures.h"
#include "whole_reconciliation.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using e2e::Key;
using e2e::SessionOptions;
using e2e::TerminalSession;

namespace {

constexpr int DefaultRuns = 5;
constexpr std::chrono::seconds IdlePeriod{5};
constexpr int CursorRightPresses = 4; // from the start of "0.00" to just past it
constexpr int KeyRepeats = 5;         // samples of each key figure in one run
constexpr double BytesPerMegabyte = 1e6;
constexpr int UserEscapeDelay = 100;     // milliseconds
constexpr int EscapeDelayAllowance = 30; // our own wait on top of it
constexpr int KeptFiles = 20;            // of work kept at as many endings

constexpr std::string_view ClearScreen = "\x1b[2J";
// Yellow on blue, highlighted white: colours other than curses' own white on black.
constexpr std::string_view ColouredConfiguration = "14\r\n15\r\n1\r\n";
constexpr std::string_view WorksheetPrompt = "Edit data or Input data. Press E, I or the Esc key";

// The samples of every figure, for the program and for the raw echo.
struct Measurements {
    Samples startup, startupBytes, startupDrawingBytes, visible, startupAmongKeptWork;
    Samples menuIdleCpu, menuIdleWakeUps, fieldIdleCpu, fieldIdleWakeUps;
    Samples digitAtEnd, digitAtEndBytes, cursorRight, cursorRightBytes, digitInserted, digitInsertedBytes;
    Samples worksheet, worksheetBytes, escape, userEscape, peakMemory;
    Samples colouredDigitAtEndBytes, reconciliationBytes, reconciliationChangedCells;

    Samples floorStartup, floorIdleCpu, floorIdleWakeUps, floorKey, floorKeyBytes, floorCursorKey, floorCursorKeyBytes,
        floorWorksheet, floorEscape, floorPeakMemory;
};

bool worksheetShown(const TerminalSession& session)
{
    return session.text(2, 1, static_cast<int>(WorksheetPrompt.size())) == WorksheetPrompt &&
           session.text(23, 51, 18) == "Adjusted balance $";
}

void idleFor(TerminalSession& session, Samples& cpu, Samples& wakeUps)
{
    const ProcessUsage before = processUsage(session.pid());
    std::this_thread::sleep_for(IdlePeriod);
    const ProcessUsage after = processUsage(session.pid());
    cpu.add(millisecondsOf(after.cpuTime - before.cpuTime));
    wakeUps.add(static_cast<double>(after.wakeUps - before.wakeUps));
}

// Moves the cursor of a field to the column, one cursor key at a time.
void moveCursor(TerminalSession& session, int column)
{
    while (session.cursor().column != column) {
        const bool left = session.cursor().column > column;
        const int expected = session.cursor().column + (left ? -1 : 1);
        session.press(left ? Key::Left : Key::Right);
        require(
            session, [&] { return session.cursor().column == expected; }, "the cursor moved");
    }
}

void add(const Response& response, Samples& milliseconds, Samples& bytes)
{
    milliseconds.add(response.milliseconds);
    bytes.add(response.bytes);
}

// Empties the amount field of item 1 and types "12", which an amount takes more digits after.
void typeTwelve(TerminalSession& session)
{
    session.type("\x15"
                 "12");
    require(
        session, [&] { return session.text(3, 38, 3) == "12 " && cursorAt(session, 3, 40); }, "12 in the field");
}

// From the amount field of item 1 showing "12", its cursor just past the end: a digit typed
// there and taken back, KeyRepeats times.
void measureDigitsAtEnd(TerminalSession& session, Samples& milliseconds, Samples& bytes)
{
    for (int repeat = 0; repeat < KeyRepeats; ++repeat) {
        add(timeResponse(
                session, [&] { session.type("5"); },
                [&] { return session.text(3, 38, 3) == "125" && cursorAt(session, 3, 41); },
                "a digit at the end of the field"),
            milliseconds, bytes);
        // Backspace just past the end blanks the last character: "12 ", and the next digit
        // goes where the blank is.
        session.press(Key::Backspace);
        require(
            session, [&] { return session.text(3, 38, 3) == "12 " && cursorAt(session, 3, 40); },
            "the digit taken back");
    }
}

// From the first main screen to the bank statement worksheet's prompt, the date and name passed.
void openWorksheetFromStart(TerminalSession& session)
{
    require(
        session, [&] { return mainScreenShown(session); }, "the first main screen");
    session.type("1\r\ry");
    require(
        session, [&] { return worksheetShown(session); }, "the worksheet");
}

void quit(TerminalSession& session)
{
    session.type("7");
    require(
        session, [&] { return session.text(12, 22, 4) == "Are "; }, "the quit question");
    session.type("y");
    if (session.waitForExit() != 0)
        throw std::runtime_error("the program did not end with status 0");
}

// Main menu, date and name, the worksheet, the amount field of item 1; then back and out.
void measureProgram(Measurements& m)
{
    const BenchClock::time_point started = BenchClock::now();
    TerminalSession session;
    require(
        session, [&] { return mainScreenShown(session); }, "the first main screen");
    m.startup.add(millisecondsOf(BenchClock::now() - started));
    awaitQuiet(session);
    m.startupBytes.add(static_cast<double>(session.bytesReceived()));
    // What comes before the last clear is the terminal's set-up: modes, alternate screen, keypad.
    const std::size_t clear = session.received().rfind(ClearScreen);
    const std::size_t setUp = clear == std::string::npos ? 0 : clear + ClearScreen.size();
    m.startupDrawingBytes.add(static_cast<double>(session.received().size() - setUp));
    m.visible.add(visibleCharacters(session));

    idleFor(session, m.menuIdleCpu, m.menuIdleWakeUps);

    session.type("1");
    require(
        session, [&] { return cursorAt(session, 2, 12); }, "the date field");
    session.type("\r");
    require(
        session, [&] { return cursorAt(session, 3, 32); }, "the name field");
    session.type("\r");
    require(
        session, [&] { return session.text(5, 1, 7) == "Is the "; }, "the date and name question");

    add(timeResponse(
            session, [&] { session.type("y"); }, [&] { return worksheetShown(session); }, "the worksheet"),
        m.worksheet, m.worksheetBytes);

    session.type("E");
    require(
        session, [&] { return cursorAt(session, 2, 20); }, "the item field");
    session.type("1\r");
    require(
        session, [&] { return cursorAt(session, 3, 38) && session.text(3, 38, 5) == "0.00 "; },
        "the amount field of item 1");

    idleFor(session, m.fieldIdleCpu, m.fieldIdleWakeUps);

    // The field shows "0.00" with the cursor on its first character.
    for (int repeat = 0; repeat < KeyRepeats; ++repeat) {
        for (int column = 39; column < 39 + CursorRightPresses; ++column) {
            add(timeResponse(
                    session, [&] { session.press(Key::Right); }, [&] { return cursorAt(session, 3, column); },
                    "the cursor moved right"),
                m.cursorRight, m.cursorRightBytes);
        }
        moveCursor(session, 38);
    }
    typeTwelve(session);
    measureDigitsAtEnd(session, m.digitAtEnd, m.digitAtEndBytes);
    session.type("5");
    require(
        session, [&] { return cursorAt(session, 3, 41); }, "the digit typed again");
    moveCursor(session, 38);
    for (int repeat = 0; repeat < KeyRepeats; ++repeat) {
        session.press(Key::Insert);
        require(
            session, [&] { return session.text(25, 70, 6) == "INSERT"; }, "insert mode");
        add(timeResponse(
                session, [&] { session.type("1"); },
                [&] { return session.text(3, 38, 4) == "1125" && cursorAt(session, 3, 39); },
                "a digit inserted before the text"),
            m.digitInserted, m.digitInsertedBytes);
        // Cursor left also ends insert mode.
        moveCursor(session, 38);
        require(
            session, [&] { return session.text(25, 70, 6) == "      "; }, "overwrite mode");
        if (repeat + 1 < KeyRepeats) {
            session.press(Key::Delete);
            require(
                session, [&] { return session.text(3, 38, 4) == "125 "; }, "the digit deleted");
        }
    }

    session.type("\r");
    require(
        session, [&] { return worksheetShown(session); }, "the worksheet after the edit");
    m.escape.add(timeResponse(
                     session, [&] { session.press(Key::Escape); }, [&] { return mainScreenShown(session); },
                     "the main screen after Esc")
                     .milliseconds);

    m.peakMemory.add(static_cast<double>(peakResidentBytes(session.pid())) / BytesPerMegabyte);
    quit(session);
}

// The first main screen naming the newest of many files of kept work, each private as the program
// writes them.
void measureStartAmongKeptWork(Measurements& m)
{
    const TemporaryDirectory directory(TemporaryDirectory::Use::Apart, "tallorandivex-bench");
    for (int file = 1; file <= KeptFiles; ++file) {
        const std::filesystem::path path = directory.path() / ("month-" + std::to_string(file) + ".kif.save");
        std::ofstream(path, std::ios::binary) << e2e::sampleDataFile();
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    SessionOptions options;
    options.directory = directory.path();
    const BenchClock::time_point started = BenchClock::now();
    TerminalSession session(options);
    require(
        session, [&] { return mainScreenShown(session) && session.screenContains("load them with 5."); },
        "the main screen naming the kept work");
    m.startupAmongKeptWork.add(millisecondsOf(BenchClock::now() - started));
}

// The digit at the end of a field again, with colours of CONFIG.DAT.
void measureColouredDigit(Measurements& m)
{
    SessionOptions options;
    options.files = {{"CONFIG.DAT", std::string(ColouredConfiguration)}};
    TerminalSession session(options);
    openWorksheetFromStart(session);
    session.type("E1\r");
    require(
        session, [&] { return cursorAt(session, 3, 38) && session.text(3, 38, 5) == "0.00 "; },
        "the amount field of item 1");
    typeTwelve(session);
    Samples latency;
    measureDigitsAtEnd(session, latency, m.colouredDigitAtEndBytes);
    session.type("\r\x1b");
    require(
        session, [&] { return mainScreenShown(session); }, "the main screen");
    quit(session);
}

void measureWholeReconciliation(Measurements& m)
{
    TerminalSession session;
    require(
        session, [&] { return mainScreenShown(session); }, "the first main screen");
    const ReconciliationCost cost = typeWholeReconciliation(session);
    m.reconciliationBytes.add(cost.bytes);
    m.reconciliationChangedCells.add(cost.changedCells);
    quit(session);
}

// Esc at the worksheet prompt when the user has chosen an escape delay of their own.
void measureUserEscapeDelay(Measurements& m)
{
    SessionOptions options;
    options.environment["ESCDELAY"] = std::to_string(UserEscapeDelay);
    TerminalSession session(options);
    openWorksheetFromStart(session);
    m.userEscape.add(timeResponse(
                         session, [&] { session.press(Key::Escape); }, [&] { return mainScreenShown(session); },
                         "the main screen after Esc")
                         .milliseconds);
}

Response echoOf(TerminalSession& session, const std::string& bytes)
{
    const std::uint64_t expected = session.bytesReceived() + bytes.size();
    return timeResponse(
        session, [&] { session.type(bytes); }, [&] { return session.bytesReceived() >= expected; },
        "the echo of " + std::to_string(bytes.size()) + " bytes");
}

// The same steps with the raw echo: what the pseudo-terminal itself costs.
void measureFloor(Measurements& m, std::size_t worksheetBytes)
{
    SessionOptions options;
    options.program = RAW_ECHO;
    const BenchClock::time_point started = BenchClock::now();
    TerminalSession session(options);
    require(
        session, [&] { return session.character(1, 1) == U'*'; }, "the echo program's start");
    m.floorStartup.add(millisecondsOf(BenchClock::now() - started));

    idleFor(session, m.floorIdleCpu, m.floorIdleWakeUps);

    for (int repeat = 0; repeat < KeyRepeats; ++repeat) {
        for (int press = 0; press < CursorRightPresses; ++press)
            add(echoOf(session, "\x1b[C"), m.floorCursorKey, m.floorCursorKeyBytes);
        add(echoOf(session, "5"), m.floorKey, m.floorKeyBytes);
        add(echoOf(session, "1"), m.floorKey, m.floorKeyBytes);
    }
    m.floorWorksheet.add(echoOf(session, std::string(worksheetBytes, 'x')).milliseconds);
    m.floorEscape.add(echoOf(session, "\x1b").milliseconds);

    m.floorPeakMemory.add(static_cast<double>(peakResidentBytes(session.pid())) / BytesPerMegabyte);
    session.type("\x04");
    if (session.waitForExit() != 0)
        throw std::runtime_error("the echo program did not end with status 0");
}

std::vector<Figure> figuresOf(const Measurements& m)
{
    Samples noFloor;
    noFloor.add(0);
    // The least a first screen can take is one byte for each character it shows.
    const Samples& oneBytePerCharacter = m.visible;
    const auto withinFloor = [](double allowance) {
        return [allowance](double median, double floor) { return median <= floor + allowance; };
    };
    const auto limit = [](double value) { return [value](double median, double) { return median <= value; }; };
    const auto perCharacter = [](double value) {
        return [value](double median, double floor) { return median <= value * floor; };
    };
    return {
        {"First complete main screen", "ms", 2, m.startup, m.floorStartup, "<= 6 ms", limit(6)},
        {"First complete main screen, " + std::to_string(KeptFiles) + " files of kept work in the directory",
         "ms",
         2,
         m.startupAmongKeptWork,
         m.floorStartup,
         "",
         {}},
        {"First main screen: bytes (floor: one a visible character)", "B", 0, m.startupBytes, oneBytePerCharacter,
         "<= 1.3 x floor: 1.3 B a visible character", perCharacter(1.3)},
        {"First main screen: bytes after the terminal's set-up and clear",
         "B",
         0,
         m.startupDrawingBytes,
         oneBytePerCharacter,
         "",
         {}},
        {"Idle 5 s at the main menu: CPU", "ms", 3, m.menuIdleCpu, m.floorIdleCpu, "0 ms", limit(0)},
        {"Idle 5 s at the main menu: wake-ups", "", 0, m.menuIdleWakeUps, m.floorIdleWakeUps, "0", limit(0)},
        {"Idle 5 s in an amount field: CPU", "ms", 3, m.fieldIdleCpu, m.floorIdleCpu, "0 ms", limit(0)},
        {"Idle 5 s in an amount field: wake-ups", "", 0, m.fieldIdleWakeUps, m.floorIdleWakeUps, "0", limit(0)},
        {"Digit typed at the end of a field: bytes", "B", 0, m.digitAtEndBytes, m.floorKeyBytes, "1 B", limit(1)},
        {"Digit typed at the end of a field: latency", "ms", 3, m.digitAtEnd, m.floorKey, "<= floor + 0.1 ms",
         withinFloor(0.1)},
        {"Digit typed at the end of a field, colours 14 and 15 on 1 (CONFIG.DAT): bytes", "B", 0,
         m.colouredDigitAtEndBytes, m.floorKeyBytes, "1 B", limit(1)},
        {"Cursor right: bytes", "B", 0, m.cursorRightBytes, m.floorCursorKeyBytes, "", {}},
        {"Cursor right: latency", "ms", 3, m.cursorRight, m.floorCursorKey, "<= floor + 0.1 ms", withinFloor(0.1)},
        {"Digit inserted before text: bytes", "B", 0, m.digitInsertedBytes, m.floorKeyBytes, "<= 20 B", limit(20)},
        {"Digit inserted before text: latency", "ms", 3, m.digitInserted, m.floorKey, "<= floor + 0.1 ms",
         withinFloor(0.1)},
        {"Whole worksheet drawing: bytes", "B", 0, m.worksheetBytes, noFloor, "", {}},
        {"Whole worksheet drawing: latency (floor: echo of as many bytes)",
         "ms",
         3,
         m.worksheet,
         m.floorWorksheet,
         "",
         {}},
        {"Whole reconciliation typed key by key: bytes (floor: one a changed cell)",
         "B",
         0,
         m.reconciliationBytes,
         m.reconciliationChangedCells,
         "",
         {}},
        {"Esc at the worksheet prompt", "ms", 1, m.escape, m.floorEscape, "<= 30 ms", limit(30)},
        {"Esc at the worksheet prompt, ESCDELAY=" + std::to_string(UserEscapeDelay) + " set by the user", "ms", 1,
         m.userEscape, m.floorEscape,
         "honoured: " + std::to_string(UserEscapeDelay) + " - " +
             std::to_string(UserEscapeDelay + EscapeDelayAllowance) + " ms",
         [](double median, double) {
             return median >= UserEscapeDelay && median <= UserEscapeDelay + EscapeDelayAllowance;
         }},
        {"Peak resident memory", "MB", 2, m.peakMemory, m.floorPeakMemory, "<= 4.15 MB", limit(4.15)},
    };
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const int runs = argc > 1 ? std::stoi(argv[1]) : DefaultRuns;
        SideBySideOptions sideBySide;
        if (argc > 2)
            sideBySide.rounds = std::stoi(argv[2]);
        if (argc > 3)
            sideBySide.earlierProgram = argv[3];
        if (runs > 0) {
            Measurements m;
            for (int run = 1; run <= runs; ++run) {
                std::cerr << "terminal run " << run << " of " << runs << '\n';
                measureProgram(m);
                measureUserEscapeDelay(m);
                measureStartAmongKeptWork(m);
                measureColouredDigit(m);
                measureWholeReconciliation(m);
                measureFloor(m, static_cast<std::size_t>(m.worksheetBytes.median()));
            }
            printFigureTable(std::cout, figuresOf(m));
            std::cout << '\n';
        }
        if (sideBySide.rounds > 0) {
            std::cout << "### Beside other terminal programs (" << sideBySide.rounds << " interleaved rounds of "
                      << sideBySide.letters << " letters; median, min - max)\n\n";
            std::cerr << "side by side: " << sideBySide.rounds << " rounds\n";
            printSideBySide(std::cout, sideBySide);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "terminal_bench: " << error.what() << '\n';
        return 1;
    }
}
