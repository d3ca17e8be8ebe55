/*
 * Checks how command-line arguments become an action, its file or files, the JSON flag and an
 * error text. The helper builds an argument array like the one main receives and passes it to
 * parseCommandLine; the table tests then compare fields of the returned CommandLine. One test
 * calls the parser directly, to see that the array keeps its order and that a failed parse does
 * not affect the next one.
 */
#include "program/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// The arguments are taken by value because the program name is put in front and the parser gets
// writable pointers into the strings. They end with this call, so the result must not point into
// them.
CommandLine parsed(std::vector<std::string> arguments)
{
    // This must come before the pointers are collected, since inserting can move the strings.
    arguments.insert(arguments.begin(), "tallorandivex");
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    // As in main, a null pointer follows the last argument and is not part of the count.
    pointers.push_back(nullptr);
    return parseCommandLine(static_cast<int>(arguments.size()), pointers.data());
}

TEST(CommandLineParsing, ActionsAndTheirFile)
{
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::optional<std::string> file;
    };
    // Help wins over version in either order, and over a file or --check, and the file is then
    // left unset. After --report, though, --help is taken as the file name. A long option may be
    // shortened, a lone dash is a file name, and -- ends the options.
    const Case cases[] = {
        {{}, Action::Session, std::nullopt},
        {{"march.kif"}, Action::Session, "march.kif"},
        {{"--", "-x.kif"}, Action::Session, "-x.kif"},
        {{"-"}, Action::Session, "-"},
        {{"--report", "march.kif"}, Action::Report, "march.kif"},
        {{"--report=march.kif"}, Action::Report, "march.kif"},
        {{"--rep", "march.kif"}, Action::Report, "march.kif"},
        {{"--report", "--help"}, Action::Report, "--help"},
        {{"--help"}, Action::Help, std::nullopt},
        {{"march.kif", "--help"}, Action::Help, std::nullopt},
        {{"--version"}, Action::Version, std::nullopt},
        {{"--help", "--version"}, Action::Help, std::nullopt},
        {{"-h"}, Action::Help, std::nullopt},
        {{"march.kif", "-h"}, Action::Help, std::nullopt},
        {{"-V"}, Action::Version, std::nullopt},
        {{"-Vh"}, Action::Help, std::nullopt},
        {{"--check", "march.kif", "--help"}, Action::Help, std::nullopt},
    };
    for (const Case& c : cases) {
        const CommandLine line = parsed(c.arguments);
        const std::string shown = testing::PrintToString(c.arguments);
        // The parser's own error text goes into the message, to explain an action that came out as
        // a usage error.
        EXPECT_EQ(line.action, c.action) << shown << ": " << line.error;
        EXPECT_EQ(line.file, c.file) << shown;
        EXPECT_FALSE(line.json) << shown;
    }
}

TEST(CommandLineParsing, CheckTakesEveryFileInOrderWithJsonAnywhere)
{
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> files;
        bool json;
    };
    // Files keep the order in which they stand, whether before --check, attached to it with = or
    // after it: march.kif --check=april.kif may.kif gives march, april, may. --json directly after
    // --check is still the flag and not a file, but after -- it is a file name.
    const Case cases[] = {
        {{"--check", "march.kif"}, {"march.kif"}, false},
        {{"--check=march.kif"}, {"march.kif"}, false},
        {{"march.kif", "--check"}, {"march.kif"}, false},
        {{"--json", "--check", "march.kif"}, {"march.kif"}, true},
        {{"--check", "march.kif", "--json"}, {"march.kif"}, true},
        {{"--check", "--json", "march.kif"}, {"march.kif"}, true},
        {{"--check", "march.kif", "april.kif", "may.kif"}, {"march.kif", "april.kif", "may.kif"}, false},
        {{"march.kif", "--check=april.kif", "may.kif"}, {"march.kif", "april.kif", "may.kif"}, false},
        {{"--check", "--", "--json"}, {"--json"}, false},
        {{"--check", "--json", "--", "-x.kif", "--help"}, {"-x.kif", "--help"}, true},
        {{"--check", "a.kif", "--", "b.kif"}, {"a.kif", "b.kif"}, false},
        {{"--check", "-"}, {"-"}, false},
    };
    for (const Case& c : cases) {
        const CommandLine line = parsed(c.arguments);
        const std::string shown = testing::PrintToString(c.arguments);
        EXPECT_EQ(line.action, Action::Check) << shown << ": " << line.error;
        EXPECT_EQ(line.checkFiles, c.files) << shown;
        EXPECT_EQ(line.json, c.json) << shown;
        // Files to check go into checkFiles even when there is a single one; file stays unset.
        EXPECT_EQ(line.file, std::nullopt) << shown;
    }
}

TEST(CommandLineParsing, UsageErrorsSayWhatWasWrong)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // A bad letter in a group is named by itself, so -xy reports -x, and -hx is an error even
    // though -h came first. With --report the file is the one that follows it, which makes a.kif
    // the unexpected one in a.kif --report b.kif. The flag --json does not count as a file for
    // --check.
    const Case cases[] = {
        {{"-x"}, "unrecognized option '-x'"},
        {{"-xy"}, "unrecognized option '-x'"},
        {{"-hx"}, "unrecognized option '-x'"},
        {{"-v"}, "unrecognized option '-v'"},
        {{"march.kif", "--bogus"}, "unrecognized option '--bogus'"},
        {{"--help=yes"}, "unrecognized option '--help=yes'"},
        {{"--report"}, "option '--report' needs a FILE"},
        {{"a.kif", "b.kif"}, "unexpected argument b.kif"},
        {{"--report", "a.kif", "b.kif"}, "unexpected argument b.kif"},
        {{"a.kif", "--report", "b.kif"}, "unexpected argument a.kif"},
        {{"--check"}, "option '--check' needs a FILE"},
        {{"--check", "--json"}, "option '--check' needs a FILE"},
        {{"--json", "--check", "--"}, "option '--check' needs a FILE"},
        {{"--json", "a.kif"}, "option '--json' goes with --check"},
        {{"--json", "--report", "a.kif"}, "option '--json' goes with --check"},
        {{"--report", "a.kif", "--check", "b.kif"}, "--report and --check cannot be given together"},
        {{"--json=yes", "--check", "a.kif"}, "unrecognized option '--json=yes'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parsed(c.arguments);
        EXPECT_EQ(line.action, Action::UsageError) << c.error;
        // The text is compared whole, so a change of wording in the parser has to be made here
        // too.
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLineParsing, ArgumentsAreLeftInTheirOrderAndParsingStartsAfresh)
{
    // The file stands before the option on purpose: a parser that moved options to the front would
    // leave -x in place 1.
    std::vector<std::string> arguments{"tallorandivex", "march.kif", "-x"};
    std::vector<char*> pointers{arguments[0].data(), arguments[1].data(), arguments[2].data(), nullptr};
    // The count is 3 because the closing null pointer is left out. The unknown option makes this
    // parse fail partway.
    EXPECT_EQ(parseCommandLine(3, pointers.data()).action, Action::UsageError);
    EXPECT_EQ(std::string(pointers[1]), "march.kif");
    // A position or error kept from the failed parse would spoil this one.
    EXPECT_EQ(parsed({"april.kif"}).file, "april.kif");
}

} // namespace
