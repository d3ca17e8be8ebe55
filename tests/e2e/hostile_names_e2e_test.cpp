// A name that holds control bytes (ESC, BEL: a title set, the screen cleared) reaches standard
// error spelt as the screen shows it, each code its glyph in UTF-8, never as the bytes a terminal
// acts on.
#include "e2e/program_run.h"
#include "e2e/sample_data_file.h"
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

using e2e::SessionOptions;
using e2e::TerminalSession;

namespace {

// Each \x escape is followed by a character that is no hexadecimal digit, "]" or "[", so it ends
// after two digits. Keep that so when changing the name, or the escape takes in the next
// character. ShownName must change with it.
constexpr const char* HostileName = "ev\x1b]0;X\a\x1b[2Jil.kif";
// As the screen shows it: ESC is "←", BEL "•".
constexpr const char* ShownName = "ev\u2190]0;X\u2022\u2190[2Jil.kif";

// LC_ALL overrides LANG and the other locale variables, so setting it keeps the locale of whoever
// runs the tests out of the result. The glyphs expected on standard error need UTF-8.
e2e::ProgramRun runIn(const TemporaryDirectory& directory, std::vector<std::string> arguments)
{
    e2e::RunOptions options;
    options.arguments = std::move(arguments);
    options.directory = directory.path();
    options.environment["LANG"] = "C.UTF-8";
    options.environment["LC_ALL"] = "C.UTF-8";
    return e2e::runProgram(e2e::defaultProgram().string(), options);
}

TEST(HostileNames, OnStandardErrorAreSpeltAsTheScreenShowsThem)
{
    const TemporaryDirectory directory(TemporaryDirectory::Use::Apart);
    // This file exists, so the check gets as far as its content and reports a different error; the
    // bare HostileName is never created and gives "File not found".
    const std::string notData = std::string(HostileName) + ".txt";
    writeFileBytes(directory.path() / notData, "not a data file\r\n");
    struct Case {
        std::vector<std::string> arguments;
        std::string errors;
    };
    const Case cases[] = {
        {{HostileName}, "tallorandivex: " + std::string(ShownName) + ": File not found\n"},
        {{"--check", HostileName}, "tallorandivex: " + std::string(ShownName) + ": File not found\n"},
        {{"--check", notData}, "tallorandivex: " + std::string(ShownName) + ".txt: Not a data file\n"},
    };
    for (const Case& c : cases) {
        const e2e::ProgramRun run = runIn(directory, c.arguments);
        EXPECT_EQ(run.status, 1);
        // Compared whole rather than searched, so a raw control byte or an extra message anywhere
        // on standard error fails the test.
        EXPECT_EQ(run.errors, c.errors);
    }
}

TEST(HostileNames, AnUnknownTerminalTypeIsSpeltAsTheScreenWould)
{
    SessionOptions options;
    // A type no terminal database would know, so the program falls back to xterm-256color and
    // still reaches its menu. The notice is looked for after the program has ended.
    options.environment["TERM"] = "xt\x1b[2J\a";
    TerminalSession session(options);
    e2e::startAtMainMenu(session);
    e2e::typeAndWait(session, "7");
    session.type("y");
    EXPECT_EQ(session.waitForExit(), 0);
    // Takes in what the program wrote as it ended, before the search below. The line ends in \r\n
    // there because the terminal turns \n into that.
    session.readOutput();
    EXPECT_NE(session.received().find(
                  "tallorandivex: terminal type 'xt\u2190[2J\u2022' is not known here; xterm-256color was used.\r\n"),
              std::string::npos);
}

TEST(HostileNames, TheFileOfUnsavedWorkIsNamedAsTheScreenShowsIt)
{
    TerminalSession session(e2e::startingWith(HostileName, e2e::sampleDataFile()));
    e2e::startAtMainMenu(session);
    e2e::typeUnsavedWork(session);
    session.sendSignal(SIGHUP);
    EXPECT_EQ(session.waitForExit(), 1);
    session.readOutput();
    // Just the message is respelt: the copy on disk keeps the raw bytes of the name, which is why
    // the file is opened below through HostileName.
    EXPECT_NE(session.received().find("tallorandivex: unsaved work saved to " + std::string(ShownName) + ".save\r\n"),
              std::string::npos)
        << session.received();
    // The first line of a data file, "KIF" in its quotes, is five characters and with \r\n seven
    // bytes, enough to show that the copy was written as a data file.
    EXPECT_EQ(readFileBytes(session.directory() / (std::string(HostileName) + ".save")).substr(0, 7), "\"KIF\"\r\n");
}

} // namespace
