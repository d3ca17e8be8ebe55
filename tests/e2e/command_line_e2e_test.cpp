#include "e2e/program_run.h"
#include "e2e/sample_data_file.h"
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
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
    options.arguments = std::move(arguments);
    return e2e::runProgram(e2e::defaultProgram().string(), options);
}

TEST(CommandLine, FileShowsItsFiguresOnTheMainScreen)
{
    TerminalSession session(startingWith("march.kif", e2e::sampleDataFile()));
    startAtMainMenu(session);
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
        session.type("\r\ry");
        ASSERT_TRUE(session.waitForIdle());
        session.type("e1\r1234.56\r");
        ASSERT_TRUE(session.waitForText(3, 38, "  1234.56")) << session.screenDump();
        ASSERT_TRUE(session.waitForIdle());
        session.sendSignal(SIGHUP);
        EXPECT_EQ(session.waitForExit(), 1);
        const std::string saved = readFileBytes(session.directory() / (name + ".save"));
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
        EXPECT_EQ(session.received(), "tallorandivex: " + std::string(c.name) + ": " + c.reason + "\r\n");
        EXPECT_TRUE(e2e::sameSettings(session.settingsBefore(), session.settingsNow())) << c.name;
    }
}

// The report written through menu 3 then 2, to compare the command line's with.
std::string reportWrittenByMenu(TerminalSession& session)
{
    startAtMainMenu(session);
    for (const char* keys : {"3", "2", "report.txt\r"}) {
        session.type(keys);
        EXPECT_TRUE(session.waitForIdle()) << session.screenDump();
    }
    EXPECT_EQ(session.text(6, 1, 25), "1) Balance Bank Statement") << session.screenDump();
    return readFileBytes(session.directory() / "report.txt");
}

TEST(CommandLine, ReportGoesToStandardOutputAsMenuThreeWritesItToAFile)
{
    TerminalSession session(startingWith("march.kif", e2e::sampleDataFile()));
    const std::string menuReport = reportWrittenByMenu(session);
    ASSERT_NE(menuReport.find("Pat Example"), std::string::npos);

    RunOptions inDirectory;
    inDirectory.directory = session.directory();
    const ProgramRun run = runTallorandivex({"--report", "march.kif"}, inDirectory);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output, withLineFeeds(menuReport));
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(runTallorandivex({"--report=march.kif"}, inDirectory).output, withLineFeeds(menuReport));
}

// The report of "José Müller": in a UTF-8 locale the command line writes UTF-8, in the C locale
// the code page 437 bytes, both with line feeds; the report file of menu 3 keeps its code page
// 437 bytes and CR LF line ends.
TEST(CommandLine, ReportIsTextInTheLocalesCharacterSet)
{
    TerminalSession session(startingWith("march.kif", e2e::sampleDataFile(e2e::AccentedAccountName)));
    const std::string menuReport = reportWrittenByMenu(session);
    const std::string heldName = e2e::AccentedAccountName;
    const std::size_t name = menuReport.find(heldName);
    ASSERT_NE(name, std::string::npos);
    EXPECT_EQ(menuReport.substr(name + heldName.size(), 2), "\r\n");

    RunOptions inDirectory;
    inDirectory.directory = session.directory();
    inDirectory.environment["LANG"] = "C.UTF-8";
    inDirectory.environment["LC_ALL"] = "C.UTF-8";
    std::string utf8Report = withLineFeeds(menuReport);
    utf8Report.replace(utf8Report.find(heldName), heldName.size(), "Jos\xC3\xA9 M\xC3\xBCller");
    EXPECT_EQ(runTallorandivex({"--report", "march.kif"}, inDirectory).output, utf8Report);

    inDirectory.environment["LANG"] = "C";
    inDirectory.environment["LC_ALL"] = "C";
    EXPECT_EQ(runTallorandivex({"--report", "march.kif"}, inDirectory).output, withLineFeeds(menuReport));
    EXPECT_EQ(readFileBytes(session.directory() / "report.txt"), menuReport);
}

TEST(CommandLine, ReportOfAFileThatCannotBeReadSaysWhy)
{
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
        options.arguments = {"-c", "ulimit -f 1; exec \"$0\" " + arguments + " > out.txt",
                             e2e::defaultProgram().string()};
        options.directory = directory.path();
        const ProgramRun run = e2e::runProgram("/bin/sh", options);
        EXPECT_FALSE(run.signalled) << arguments << ": ended by signal " << run.status - 128;
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_EQ(run.errors, "tallorandivex: standard output: File too large\n") << arguments;
        EXPECT_EQ(std::filesystem::file_size(directory.path() / "out.txt"), 512u) << arguments;
    }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput)
{
    for (const char* option : {"--help", "-h"}) {
        const ProgramRun help = runTallorandivex({option});
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_EQ(help.output.substr(0, UsageStart.size()), UsageStart) << option;
        EXPECT_NE(help.output.find("--report FILE"), std::string::npos) << option;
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
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

TEST(CommandLine, HelpEndsWithTheKeysAndTheManualPage)
{
    const std::vector<std::string> lines = linesOf(runTallorandivex({"--help"}).output);
    const std::vector<std::string> keys = {"1 to 7", "Esc", "Enter", "Insert", "Delete", "Arrows", "Ctrl-Z"};
    ASSERT_GE(lines.size(), keys.size() + 2);
    EXPECT_EQ(lines.back(), "See tallorandivex(1).");
    const auto keyLines = lines.end() - static_cast<std::ptrdiff_t>(keys.size()) - 1;
    EXPECT_EQ(keyLines[-1], "Keys:");
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string& line = keyLines[static_cast<std::ptrdiff_t>(k)];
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
        EXPECT_EQ(run.errors.substr(0, run.errors.find('\n')), c.firstLine);
        EXPECT_NE(run.errors.find(UsageStart), std::string::npos) << run.errors;
    }
}

TEST(CommandLine, DoubleDashEndsTheOptions)
{
    const ProgramRun run = runTallorandivex({"--", "--help"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "tallorandivex: --help: File not found\n");
}

} // namespace
