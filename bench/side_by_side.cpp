/*
 * Runs several terminal programs through the same steps and prints their figures as a Markdown
 * table. Each program is described by a ComparedProgram, whose functions tell when its screen is
 * ready, how to reach the field and when a letter has arrived, so that measureRound treats them
 * all alike. The samples of every round collect in one ComparedFigures for each program, and the
 * table shows their medians. The last program in the list is the one held against the goals.
 */
#include "side_by_side.h"

#include "e2e/terminal_session.h"
#include "figure_table.h"
#include "process_usage.h"
#include "terminal_measures.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using e2e::SessionOptions;
using e2e::TerminalSession;

namespace {

// Decimal megabytes: the limit of 4.15 below is 4,150,000 bytes.
constexpr double BytesPerMegabyte = 1e6;
constexpr double MostPeakMegabytes = 4.15;
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz";

// One program of the comparison: how it starts, what its first full screen is, how the place a
// letter is typed at is reached from there, and where the letter typed in turn shows.
struct ComparedProgram {
    std::string name;
    SessionOptions options;
    // The start-up time ends when this condition is met.
    std::function<bool(const TerminalSession&)> firstScreenShown;
    // Does nothing for a program that takes letters from its first screen on.
    std::function<void(TerminalSession&)> openField;
    // The index counts the letters of one round from 0. The cursor must also have moved on past
    // the letter.
    std::function<bool(const TerminalSession&, int index, char letter)> letterShown;
};

// The samples of one program over all rounds, kept at the same index as the program itself.
struct ComparedFigures {
    Samples startup, firstScreenBytes, letter, peakMemory;
};

// The raw echo and the one-field ncurses program show "*" once running, then each key after it.
ComparedProgram echoingProgram(std::string name, const std::filesystem::path& program)
{
    SessionOptions options;
    options.program = program;
    return {std::move(name), options, [](const TerminalSession& session) { return session.character(1, 1) == U'*'; },
            [](TerminalSession&) {},
            [](const TerminalSession& session, int index, char letter) {
                // The "*" fills column 1, so letter 0 belongs in column 2 and leaves the cursor in
                // column 3.
                return session.character(1, 2 + index) == static_cast<char32_t>(letter) &&
                       cursorAt(session, 1, 3 + index);
            }};
}

// Letters go into the name field of the date-and-name screen, the first field menu key 1 opens
// after the date's.
ComparedProgram tallorandivex(std::string name, const std::filesystem::path& program)
{
    constexpr int NameRow = 3;
    constexpr int NameColumn = 32;
    SessionOptions options;
    options.program = program;
    return {std::move(name), options, mainScreenShown,
            [](TerminalSession& session) {
                // Each key waits for the cursor to reach the expected field, so that no letter is
                // typed into the wrong one. Enter passes the date without typing one.
                session.type("1");
                require(
                    session, [&] { return cursorAt(session, 2, 12); }, "the date field");
                session.type("\r");
                require(
                    session, [&] { return cursorAt(session, NameRow, NameColumn); }, "the name field");
            },
            [](const TerminalSession& session, int index, char letter) {
                return session.character(NameRow, NameColumn + index) == static_cast<char32_t>(letter) &&
                       cursorAt(session, NameRow, NameColumn + index + 1);
            }};
}

// nano with an empty buffer: the title bar on row 1, the text from row 2, its help on 24 and 25.
ComparedProgram nano(const std::filesystem::path& program, const std::string& version)
{
    SessionOptions options;
    options.program = program;
    return {version, options,
            [](const TerminalSession& session) {
                // The title alone is not enough: the help on the bottom row must be there too
                // before the screen counts as full.
                return session.screenContains("GNU nano") && session.text(25, 1, 7) == "^X Exit";
            },
            [](TerminalSession&) {},
            [](const TerminalSession& session, int index, char letter) {
                return session.character(2, 1 + index) == static_cast<char32_t>(letter) &&
                       cursorAt(session, 2, 2 + index);
            }};
}

// Tries the directories of PATH in their order and returns the first candidate that may be
// executed, or nothing when PATH is unset or has none.
std::optional<std::filesystem::path> onPath(std::string_view name)
{
    const char* path = std::getenv("PATH");
    std::string_view directories = path != nullptr ? path : "";
    while (!directories.empty()) {
        const std::size_t colon = directories.find(':');
        const std::filesystem::path candidate = std::filesystem::path(directories.substr(0, colon)) / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        // Drops the directory together with its colon: "/usr/bin:/bin" becomes "/bin". The last
        // directory has no colon, so everything goes and the loop ends.
        directories.remove_prefix(colon == std::string_view::npos ? directories.size() : colon + 1);
    }
    return std::nullopt;
}

// "nano 7.2" from "GNU nano, version 7.2".
std::string nanoName(const std::filesystem::path& program)
{
    std::string name = "nano";
    const std::string command = program.string() + " --version";
    // If the command cannot be started or its first line holds no version, the name stays plain
    // "nano".
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 256> line{};
        if (std::fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
            std::string_view text = line.data();
            if (const std::size_t version = text.find("version "); version != std::string_view::npos) {
                // 8 is the length of "version " with its blank.
                text.remove_prefix(version + 8);
                name.append(" ").append(text.substr(0, text.find_first_of(" \n")));
            }
        }
        ::pclose(pipe);
    }
    return name;
}

// Measures one program once, in a session of its own. The order matters: the start-up time is
// taken before the wait for quiet, the bytes before the field is opened, and the memory while the
// process still exists.
void measureRound(const ComparedProgram& program, int letters, ComparedFigures& figures)
{
    // The clock starts before the session is made, so launching the program is part of the figure.
    const BenchClock::time_point started = BenchClock::now();
    TerminalSession session(program.options);
    require(
        session, [&] { return program.firstScreenShown(session); }, program.name + "'s first screen");
    figures.startup.add(millisecondsOf(BenchClock::now() - started));
    // Output that still follows once the screen looks complete is let in before the bytes are
    // counted.
    awaitQuiet(session);
    figures.firstScreenBytes.add(static_cast<double>(session.bytesReceived()));

    program.openField(session);
    for (int index = 0; index < letters; ++index) {
        // The alphabet starts over after "z": index 26 types "a" again.
        const char letter = Letters[static_cast<std::size_t>(index) % Letters.size()];
        // The timing stops at the first byte of the answer. The wait below then lets the whole
        // letter appear, so that the rest of its output is not taken for the answer to the next
        // one.
        figures.letter.add(timeToFirstByte(session, [&] { session.type(std::string(1, letter)); }));
        require(
            session, [&] { return program.letterShown(session, index, letter); },
            program.name + " showing the letter typed");
    }
    figures.peakMemory.add(static_cast<double>(peakResidentBytes(session.pid())) / BytesPerMegabyte);
    // The session's end kills the program: how each one quits is no part of the comparison.
}

std::string fixed(double value, int decimals)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// Gives the median, then the range in brackets, as in "0.031 ms (0.028 - 0.040)". The range is
// left out when all samples are equal, as after a single round.
std::string cell(const Samples& samples, int decimals, std::string_view unit)
{
    std::string text = fixed(samples.median(), decimals) + " " + std::string(unit);
    if (samples.min() != samples.max())
        text += " (" + fixed(samples.min(), decimals) + " - " + fixed(samples.max(), decimals) + ")";
    return text;
}

} // namespace

void printSideBySide(std::ostream& out, const SideBySideOptions& options)
{
    // The order is relied on below: the ncurses program has to stay at index 1, and the program
    // itself has to be added last. What stands between them varies with what is installed and
    // asked for.
    std::vector<ComparedProgram> programs{echoingProgram("raw echo", RAW_ECHO),
                                          echoingProgram("ncurses one field", CURSES_FIELD)};
    constexpr std::size_t OneField = 1;
    if (const std::optional<std::filesystem::path> installed = onPath("nano"))
        programs.push_back(nano(*installed, nanoName(*installed)));
    if (options.earlierProgram)
        programs.push_back(tallorandivex("TALLORANDIVEX before", *options.earlierProgram));
    programs.push_back(tallorandivex("TALLORANDIVEX", e2e::defaultProgram()));
    const std::size_t program = programs.size() - 1;

    // Sized only once the list is complete, so that both share their indexes.
    std::vector<ComparedFigures> figures(programs.size());
    for (int round = 0; round < options.rounds; ++round) {
        // Each round starts with another program, so that none always runs first after a pause.
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            // With four programs, round 0 runs 0, 1, 2, 3 and round 1 runs 1, 2, 3, 0. The samples
            // go by the program's index, not by its turn.
            const std::size_t next = (turn + static_cast<std::size_t>(round)) % programs.size();
            measureRound(programs[next], options.letters, figures[next]);
        }
    }

    // The member pointer picks the figure, so one function prints any row across all programs.
    // Without a verdict in met the last cell stays empty.
    const auto row = [&](std::string_view name, Samples ComparedFigures::*figure, int decimals, std::string_view unit,
                         const std::string& goal, std::optional<bool> met) {
        out << "| " << name;
        for (const ComparedFigures& measured : figures)
            out << " | " << cell(measured.*figure, decimals, unit);
        out << " | " << goal << " | " << (!met ? "" : *met ? "met" : "**missed**") << " |\n";
    };
    out << "| Figure";
    for (const ComparedProgram& compared : programs)
        out << " | " << compared.name;
    // The last heading is blank because its column holds the verdicts. The programs' columns are
    // aligned to the right.
    out << " | Goal | |\n|---";
    for (std::size_t i = 0; i < programs.size(); ++i)
        out << "|---:";
    out << "|---|---|\n";
    const auto median = [&](std::size_t which, Samples ComparedFigures::*figure) {
        return (figures[which].*figure).median();
    };
    // The goals compare medians, and a tie counts as met. Only the ncurses program sets the mark
    // here; the raw echo and nano are there for reference.
    row("A letter typed in a field: key to first byte", &ComparedFigures::letter, 3, "ms", "<= ncurses one field",
        median(program, &ComparedFigures::letter) <= median(OneField, &ComparedFigures::letter));
    row("Start to the first full screen", &ComparedFigures::startup, 2, "ms", "<= ncurses one field",
        median(program, &ComparedFigures::startup) <= median(OneField, &ComparedFigures::startup));
    row("First full screen: bytes", &ComparedFigures::firstScreenBytes, 0, "B", "", std::nullopt);
    // This goal is a fixed limit, checked on the unrounded median, so a cell can read 4.15 and
    // still miss it.
    row("Peak resident memory", &ComparedFigures::peakMemory, 2, "MB", "<= " + fixed(MostPeakMegabytes, 2) + " MB",
        median(program, &ComparedFigures::peakMemory) <= MostPeakMegabytes);
}
