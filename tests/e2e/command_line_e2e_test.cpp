/*
 * Runs the program with command-line arguments and checks its exit status, its two output streams
 * and the files it leaves behind. Full-screen runs go through a TerminalSession, which types keys
 * and reads cells of the screen; the others hand back status, output and errors once the program
 * has ended. Tests that compare the two start the second run in the session's directory, so that
 * both work on the same data file. Typing is followed by a wait before the next keys or the next
 * check, because the program answers in its own time.
 */
#include "e2e/program_run.h"
#include "e2e/sample_data_file.h"
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"
#include "support/installed_locale.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using e2e::ProgramRun;
using e2e::RunOptions;
using e2e::SessionOptions;
using e2e::startAtMainMenu;
using e2e::startingWith;
using e2e::TerminalSession;

namespace {

constexpr std::string_view UsageStart = "Usage: tallorandivex [FILE]\n";

ProgramRun runTallorandivex(std::vector<std::string> arguments, RunOptions options = {})
{
    // Replaces whatever arguments the options came with. The options are the function's own copy,
    // so a caller can use one RunOptions for several runs.
    options.arguments = std::move(arguments);
    return e2e::runProgram(e2e::defaultProgram().string(), options);
}

TEST(CommandLine, FileShowsItsFiguresOnTheMainScreen)
{
    TerminalSession session(startingWith("march.kif", e2e::sampleDataFile()));
    startAtMainMenu(session);
    // Totals are nine characters wide and set to the right, so 1050.00 comes after two blanks. The
    // two rows have to agree for the verdict beside them.
    EXPECT_EQ(session.text(20, 40, 9), "  1050.00") << session.screenDump();
    EXPECT_EQ(session.text(21, 40, 9), "  1050.00");
    EXPECT_EQ(session.text(20, 53, 28), "Your checking account is now");
}

TEST(CommandLine, FileIsTheNameTheEmergencySaveUses)
{
    // A UTF-8 name keeps its spelling: the program holds it as typed names are held.
    for (const std::string name : {"march.kif", "M\u00e4rz.kif"}) {
        SCOPED_TRACE(name);
        TerminalSession session(startingWith(name, e2e::sampleDataFile()));
        startAtMainMenu(session);
        session.type("1");
        ASSERT_TRUE(session.waitForIdle());
        // The two Enters pass the date and the name as loaded, and "y" accepts them. Then "e1"
        // opens the first amount for editing, and what is typed replaces it.
        session.type("\r\ry");
        ASSERT_TRUE(session.waitForIdle());
        session.type("e1\r1234.56\r");
        ASSERT_TRUE(session.waitForText(3, 38, "  1234.56")) << session.screenDump();
        ASSERT_TRUE(session.waitForIdle());
        session.sendSignal(SIGHUP);
        EXPECT_EQ(session.waitForExit(), 1);
        const std::string saved = readFileBytes(session.directory() / (name + ".save"));
        // The lengths are those of the first three lines with their quotes and CR LF: 5 + 2, 12 +
        // 2 and 13 + 2. The 24 characters after them hold the amount just typed, followed by
        // figures that still come from the loaded file.
        EXPECT_EQ(saved.substr(0, 7 + 14 + 15), "\"KIF\"\r\n\"03/31/2026\"\r\n\"Pat Example\"\r\n");
        EXPECT_EQ(saved.substr(7 + 14 + 15, 24), "\"\",1234.56,\"Payroll\",200");
        EXPECT_FALSE(std::filesystem::exists(session.directory() / "TALLORANDIVEX.save"));
    }
}

TEST(CommandLine, FileThatCannotBeLoadedEndsBeforeTheTerminalIsTouched)
{
    struct Case {
        const char* name;
        std::string bytes; // the file is not written when empty
        const char* reason;
    };
    const std::string data = e2e::sampleDataFile();
    // One file that is not there, one that exists but holds three numbers in the form the colour
    // settings are saved in, and one that begins well but stops halfway through its figures.
    const Case cases[] = {
        {"missing.kif", "", "File not found"},
        {"CONFIG.DAT", "7\r\n15\r\n0\r\n", "Not a data file"},
        {"cut.kif", data.substr(0, data.size() / 2), "Input past end of file"},
    };
    for (const Case& c : cases) {
        SessionOptions options;
        options.arguments = {c.name};
        if (!c.bytes.empty())
            options.files.emplace_back(c.name, c.bytes);
        TerminalSession session(options);
        EXPECT_EQ(session.waitForExit(), 1) << c.name;
        session.readOutput();
        // Compares all that was received, so a single control sequence sent to set up the screen
        // would fail the test. The terminal turns the program's line feed into CR LF.
        EXPECT_EQ(session.received(), "tallorandivex: " + std::string(c.name) + ": " + c.reason + "\r\n");
        EXPECT_TRUE(e2e::sameSettings(session.settingsBefore(), session.settingsNow())) << c.name;
    }
}

// The report written through menu 3 then 2, to compare the command line's with.
std::string reportWrittenByMenu(TerminalSession& session)
{
    // Waits for the start-up itself, so callers pass a session in which nothing has been typed
    // yet.
    startAtMainMenu(session);
    for (const char* keys : {"3", "2", "report.txt\r"}) {
        session.type(keys);
        EXPECT_TRUE(session.waitForIdle()) << session.screenDump();
    }
    // The main menu is back, so the command is over and its file can be read.
    EXPECT_EQ(session.text(6, 1, 25), "1) Balance Bank Statement") << session.screenDump();
    return readFileBytes(session.directory() / "report.txt");
}

TEST(CommandLine, ReportGoesToStandardOutputAsMenuThreeWritesItToAFile)
{
    TerminalSession session(startingWith("march.kif", e2e::sampleDataFile()));
    const std::string menuReport = reportWrittenByMenu(session);
    // Without this, two empty reports would pass the comparison below.
    ASSERT_NE(menuReport.find("Pat Example"), std::string::npos);

    RunOptions inDirectory;
    inDirectory.directory = session.directory();
    const ProgramRun run = runTallorandivex({"--report", "march.kif"}, inDirectory);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output, withLineFeeds(menuReport));
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(runTallorandivex({"--report=march.kif"}, inDirectory).output, withLineFeeds(menuReport));
}

// The locales the report is tried in, with what it makes of a text: UTF-8; the C locale, whose
// ASCII keeps the code page's bytes 160-255; ISO-8859-1 where it can be had.
std::vector<std::pair<std::string, std::string>> reportLocales(std::string utf8, std::string ascii, std::string latin1)
{
    std::vector<std::pair<std::string, std::string>> locales{{"C.UTF-8", std::move(utf8)}, {"C", std::move(ascii)}};
    // Where the locale is not installed the list has two entries, and the callers' loops leave out
    // the third text.
    if (localeInstalled(Latin1Locale))
        locales.emplace_back(Latin1Locale.name, std::move(latin1));
    return locales;
}

// The report of "José Müller" is text in the locale's character set with line feeds, written
// alike by the command line and by menu 3 then 2: UTF-8 in a UTF-8 locale, the character set's
// own bytes in an 8-bit one; in the C locale the code page 437 bytes, but "?" for the codes
// 128-159, C1 controls to an 8-bit terminal.
TEST(CommandLine, ReportIsTextInTheLocalesCharacterSet)
{
    // In code page 437 "é" is 130 and "ü" is 129, both within 128-159, hence the two "?" in the C
    // locale. ISO-8859-1 has them as E9 and FC. The line feed after the name shows that nothing
    // trails it.
    for (const auto& [locale, name] :
         reportLocales("Jos\xC3\xA9 M\xC3\xBCller\n", "Jos? M?ller\n", "Jos\xE9 M\xFCller\n")) {
        SessionOptions options = startingWith("march.kif", e2e::sampleDataFile(e2e::AccentedAccountName));
        options.environment["LANG"] = locale;
        TerminalSession session(options);
        const std::string menuReport = reportWrittenByMenu(session);
        EXPECT_NE(menuReport.find(name), std::string::npos) << locale << ": " << menuReport;
        EXPECT_EQ(menuReport.find('\r'), std::string::npos) << locale;

        RunOptions inDirectory;
        inDirectory.directory = session.directory();
        inDirectory.environment["LANG"] = locale;
        // LC_ALL outranks LANG and the separate LC_ variables, so the locale is settled whatever
        // else is set.
        inDirectory.environment["LC_ALL"] = locale;
        EXPECT_EQ(runTallorandivex({"--report", "march.kif"}, inDirectory).output, menuReport) << locale;
    }
}

// A date that would set the window title and clear the screen of whoever reads the report in a
// terminal, and a name with the code of "¢", which an 8-bit terminal takes for a CSI.
TEST(CommandLine, ReportHoldsNoControlByte)
{
    const TemporaryDirectory directory(TemporaryDirectory::Use::Apart);
    std::string dataFile = e2e::sampleDataFile("Caf\x9B");
    // The date is 10 characters long. If the sample did not hold it, find would give npos and
    // replace would throw.
    dataFile.replace(dataFile.find("03/31/2026"), 10, "\x1B]0;PWNED\x07\x1B[2J");
    writeFileBytes(directory.path() / "pwned.kif", dataFile);
    for (const auto& [locale, date] :
         reportLocales("\xE2\x86\x90]0;PWNED\xE2\x80\xA2\xE2\x86\x90[2J\n", "?]0;PWNED??[2J\n", "?]0;PWNED??[2J\n")) {
        RunOptions options;
        options.directory = directory.path();
        options.environment["LANG"] = locale;
        options.environment["LC_ALL"] = locale;
        const ProgramRun run = runTallorandivex({"--report", "pwned.kif"}, options);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_NE(run.output.find(date), std::string::npos) << locale << ": " << run.output;
        // Code 9B is 155, again within 128-159: "?" in the C locale, while the other two have a
        // "¢" of their own.
        EXPECT_NE(run.output.find(locale == "C.UTF-8" ? "Caf\xC2\xA2\n"
                                  : locale == "C"     ? "Caf?\n"
                                                      : "Caf\xA2\n"),
                  std::string::npos)
            << locale << ": " << run.output;
        const bool utf8 = locale == "C.UTF-8";
        for (const char c : run.output) {
            // A plain char may be signed, and A2 would then be negative and fail the comparisons
            // below.
            const auto byte = static_cast<unsigned char>(c);
            // Line feed is the one control code let through; a tab or a carriage return fails too.
            // Bytes 80-9F are C1 controls in an 8-bit set but ordinary parts of UTF-8 characters,
            // such as the 86 and 90 of the arrow.
            EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7F && (utf8 || byte < 0x80 || byte >= 0xA0)))
                << locale << ": byte " << static_cast<int>(byte);
        }
    }
}

TEST(CommandLine, ReportOfAFileThatCannotBeReadSaysWhy)
{
    // Here the directory is missing as well, which gives "Path not found" instead of "File not
    // found".
    const ProgramRun run = runTallorandivex({"--report", "/nonexistent/march.kif"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "tallorandivex: /nonexistent/march.kif: Path not found\n");
}

TEST(CommandLine, ReportToAClosedPipeEndsWithStatusOneAndNoSignal)
{
    TerminalSession session(startingWith("march.kif", e2e::sampleDataFile()));
    RunOptions options;
    options.directory = session.directory();
    options.outputClosed = true;
    const ProgramRun run = runTallorandivex({"--report", "march.kif"}, options);
    // After a signal the status is 128 plus its number. SIGPIPE, 13, ends a process by default, so
    // the program has to get the failed write back as an error to be able to report it.
    EXPECT_FALSE(run.signalled) << "ended by signal " << run.status - 128;
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "tallorandivex: standard output: Broken pipe\n");
}

TEST(CommandLine, OutputOverTheFileSizeLimitEndsWithStatusOneAndNoSignal)
{
    const TemporaryDirectory directory(TemporaryDirectory::Use::Apart);
    writeFileBytes(directory.path() / "march.kif", e2e::sampleDataFile());
    for (const std::string arguments : {"--report march.kif", "--help"}) {
        // sh counts the limit in blocks of 512 bytes: less than either output.
        RunOptions options;
        // The word after the command string becomes $0, so the program's path needs no quoting
        // inside the string. With exec the program takes the shell's place, and the status or
        // signal seen is its own.
        options.arguments = {"-c", "ulimit -f 1; exec \"$0\" " + arguments + " > out.txt",
                             e2e::defaultProgram().string()};
        options.directory = directory.path();
        const ProgramRun run = e2e::runProgram("/bin/sh", options);
        EXPECT_FALSE(run.signalled) << arguments << ": ended by signal " << run.status - 128;
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_EQ(run.errors, "tallorandivex: standard output: File too large\n") << arguments;
        // The file was filled up to the limit of one block before a write failed.
        EXPECT_EQ(std::filesystem::file_size(directory.path() / "out.txt"), 512u) << arguments;
    }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput)
{
    for (const char* option : {"--help", "-h"}) {
        const ProgramRun help = runTallorandivex({option});
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_EQ(help.output.substr(0, UsageStart.size()), UsageStart) << option;
        for (const char* named : {"--report FILE", "--check FILE", "--json"})
            EXPECT_NE(help.output.find(named), std::string::npos) << option << ": " << named;
        EXPECT_EQ(help.errors, "") << option;
    }
    for (const char* option : {"--version", "-V"}) {
        const ProgramRun version = runTallorandivex({option});
        EXPECT_EQ(version.status, 0) << option;
        EXPECT_EQ(version.output, "tallorandivex " PROJECT_VERSION_TEXT "\n") << option;
        EXPECT_EQ(version.errors, "") << option;
    }
}

// The lines of a text, each without its line end.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        // After the last line feed end is npos; the count is then larger than what is left, and
        // substr stops at the end of the text. So "a\nb" gives two lines, "a\n" gives one and an
        // empty text none.
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

TEST(CommandLine, HelpEndsWithTheKeysAndTheManualPage)
{
    const std::vector<std::string> lines = linesOf(runTallorandivex({"--help"}).output);
    const std::vector<std::string> keys = {"F1", "Esc", "Enter", "Insert", "Delete", "Arrows", "Ctrl-Z"};
    // Room for the heading, the seven keys and the closing line; with fewer lines the iterators
    // below would point before the first.
    ASSERT_GE(lines.size(), keys.size() + 2);
    EXPECT_EQ(lines.back(), "See tallorandivex(1).");
    // Counts back over the closing line and the keys. Of 20 lines, numbered from 0, the keys are
    // 12 to 18 and the heading is 11.
    const auto keyLines = lines.end() - static_cast<std::ptrdiff_t>(keys.size()) - 1;
    EXPECT_EQ(keyLines[-1], "Keys elsewhere:");
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string& line = keyLines[static_cast<std::ptrdiff_t>(k)];
        // Searching backwards from position 0 can match at the very start or not at all, so this
        // tests for a prefix without looking through the line.
        EXPECT_EQ(line.rfind("  " + keys[k] + " ", 0), 0u) << line;
        EXPECT_LE(line.size(), 79u) << "fits an 80-column terminal: " << line;
    }
}

TEST(CommandLine, UsageErrorsGoToStandardErrorWithStatusTwo)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* firstLine;
    };
    // An option that takes no value is refused as unknown when it is given one, and the message
    // repeats the argument whole. A second file is refused with --report and without it.
    const Case cases[] = {
        {{"-x"}, "tallorandivex: unrecognized option '-x'"},
        {{"march.kif", "--bogus=1"}, "tallorandivex: unrecognized option '--bogus=1'"},
        {{"--version=2"}, "tallorandivex: unrecognized option '--version=2'"},
        {{"a.kif", "b.kif"}, "tallorandivex: unexpected argument b.kif"},
        {{"--report", "a.kif", "b.kif"}, "tallorandivex: unexpected argument b.kif"},
        {{"--report"}, "tallorandivex: option '--report' needs a FILE"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runTallorandivex(c.arguments);
        EXPECT_EQ(run.status, 2) << c.firstLine;
        EXPECT_EQ(run.output, "") << c.firstLine;
        // The first line names the mistake and must match exactly; the usage may stand anywhere
        // after it.
        EXPECT_EQ(run.errors.substr(0, run.errors.find('\n')), c.firstLine);
        EXPECT_NE(run.errors.find(UsageStart), std::string::npos) << run.errors;
    }
}

TEST(CommandLine, DoubleDashEndsTheOptions)
{
    const ProgramRun run = runTallorandivex({"--", "--help"});
    // Status 1 is that of a file that cannot be loaded. Taken as an option, "--help" would have
    // ended with 0.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "tallorandivex: --help: File not found\n");
}

} // namespace
