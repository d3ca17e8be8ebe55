/*
 * Runs the built program as a separate process with --check and compares its exit status, output
 * and error text, both as plain lines and as JSON. The helpers build data files slot by slot, the
 * fixture puts three of them in a directory of its own, and check() runs the program there, so
 * files can be given by bare name. The statuses met are 0 for in balance, 3 for off or no verdict,
 * 1 for a file that cannot be read and 2 for a wrong command line. Expected amounts follow from
 * the slots written, so a change to a helper's figures has to be carried into the texts and JSON
 * values compared.
 */
#include "e2e/program_run.h"
#include "e2e/sample_data_file.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <vector>

using e2e::ProgramRun;
using e2e::RunOptions;

namespace {

// The amount is kept as text so that it goes into the file exactly as spelt, without passing
// through a double.
struct TypedSlot {
    std::string text;
    std::string amount;
};

// A data file holding these slots, the rest empty; the stored totals as given too.
std::string dataFile(const std::map<int, TypedSlot>& slots, const std::string& accountName = "Pat Example")
{
    // Texts go between the quotes as they are, so neither they nor the account name may hold a
    // quote, which the format would need doubled.
    std::string text = "\"KIF\"\r\n\"03/31/2026\"\r\n\"" + accountName + "\"\r\n";
    // A slot missing from the map is written as empty text and 0. With only slot 51 given as 100,
    // its line reads "",100,"",0.
    const auto field = [&](int slot) {
        const auto typed = slots.find(slot);
        return typed == slots.end() ? std::string("\"\",0") : "\"" + typed->second.text + "\"," + typed->second.amount;
    };
    // Two slots a line from 1 to 64 make 32 lines, which with the three above give the format's
    // 35.
    for (int slot = 1; slot < 64; slot += 2)
        text += field(slot) + "," + field(slot + 1) + "\r\n";
    return text;
}

// Checks 1041 of 86.15 and 1042 of 412.00 outstanding, and a checkbook that has cleared 1042:
// off by 412.00. The stored total outstanding is stale; the report's figures sum the items.
std::string offByTheCheckThatCleared()
{
    // The bank side is 1500 - (86.15 + 412) = 1001.85 against 1413.85 in the checkbook, a
    // difference of 412.00. Reports number the items differently from the slots: slots 7 and 8 are
    // bank items 6 and 7, and slot 52 is checkbook item 2.
    return dataFile({{1, {"", "1500"}},
                     {7, {"1041", "86.15"}},
                     {8, {"1042", "412"}},
                     {50, {"", "3"}},
                     {51, {"", "1413.85"}},
                     {52, {"Interest", "0"}},
                     {64, {"", "1413.85"}}},
                    e2e::AccentedAccountName);
}

class BalanceCheck : public testing::Test {
protected:
    // Makes one file for each verdict: march.kif is in balance, april.kif is off, and may.kif gets
    // none because its bank side is empty and so comes to 0. No june.kif is made, and the tests
    // use that name for a missing file.
    BalanceCheck()
    {
        writeFileBytes(directory_.path() / "march.kif", e2e::sampleDataFile());
        writeFileBytes(directory_.path() / "april.kif", offByTheCheckThatCleared());
        writeFileBytes(directory_.path() / "may.kif", dataFile({{51, {"", "100"}}, {64, {"", "100"}}}));
    }

    // Starts the program in the fixture's directory and waits for its result. LC_ALL overrides
    // LANG and the other locale variables, so the character set does not depend on the machine
    // running the tests.
    ProgramRun check(std::vector<std::string> arguments)
    {
        RunOptions options;
        options.arguments = std::move(arguments);
        options.directory = directory_.path();
        options.environment["LANG"] = "C.UTF-8";
        options.environment["LC_ALL"] = "C.UTF-8";
        return e2e::runProgram(e2e::defaultProgram().string(), options);
    }

    const std::filesystem::path& directory() const { return directory_.path(); }

private:
    TemporaryDirectory directory_{TemporaryDirectory::Use::Apart};
};

constexpr const char* MarchSaid = "march.kif: in balance\n";
constexpr const char* AprilSaid = "april.kif: off by $ 412.00 (the checkbook side is higher)\n"
                                  "Without bank item 7 (1042, $ 412.00) it would balance.\n";
constexpr const char* MaySaid = "may.kif: no verdict (both adjusted balances must be above zero)\n"
                                "No verdict: a balance is $ 0.00 or below. The sides differ by $ 100.00.\n";

TEST_F(BalanceCheck, SaysWhetherAFileIsInBalanceAndEndsWithItsStatus)
{
    // Covers the file given as the next argument and after an equals sign. Off and no verdict
    // share status 3, so only the output tells them apart.
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* output;
    };
    const Case cases[] = {
        {{"--check", "march.kif"}, 0, MarchSaid},
        {{"--check=april.kif"}, 3, AprilSaid},
        {{"--check", "may.kif"}, 3, MaySaid},
    };
    for (const Case& c : cases) {
        const ProgramRun run = check(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.output;
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(run.errors, "") << c.output;
    }
}

// A name that leads to something other than a regular file says what it leads to.
TEST_F(BalanceCheck, ANameThatIsNoRegularFileSaysWhat)
{
    // Opening a pipe for reading normally waits until something opens it for writing, and nothing
    // does here. The program has to find out what the name leads to without getting stuck on it.
    ASSERT_EQ(::mkfifo((directory() / "pipe.kif").c_str(), 0600), 0);
    std::filesystem::create_directory(directory() / "folder.kif");
    const std::pair<const char*, const char*> cases[] = {
        {"pipe.kif", "tallorandivex: pipe.kif: Not a regular file\n"},
        {"folder.kif", "tallorandivex: folder.kif: Is a directory\n"},
    };
    for (const auto& [name, said] : cases) {
        const ProgramRun run = check({"--check", name});
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.errors, said);
    }
}

TEST_F(BalanceCheck, SeveralFilesAreSaidInTurnAndTheStatusIsTheWorst)
{
    // The worst status is not the highest number: an unreadable file's 1 outranks the 3 of a file
    // that is off, and 3 outranks 0. So april, june and march together end with 1.
    struct Case {
        std::vector<std::string> files;
        int status;
        std::string output;
        std::string errors;
    };
    const std::string notFound = "tallorandivex: june.kif: File not found\n";
    // A name given three times is reported three times, and a file that cannot be read does not
    // stop those after it: march.kif is still reported after june.kif.
    const Case cases[] = {
        {{"march.kif", "march.kif", "march.kif"}, 0, std::string(MarchSaid) + MarchSaid + MarchSaid, ""},
        {{"april.kif", "april.kif", "april.kif"}, 3, std::string(AprilSaid) + AprilSaid + AprilSaid, ""},
        {{"may.kif", "may.kif", "may.kif"}, 3, std::string(MaySaid) + MaySaid + MaySaid, ""},
        {{"june.kif", "june.kif", "june.kif"}, 1, "", notFound + notFound + notFound},
        {{"march.kif", "april.kif", "may.kif"}, 3, std::string(MarchSaid) + AprilSaid + MaySaid, ""},
        {{"may.kif", "march.kif"}, 3, std::string(MaySaid) + MarchSaid, ""},
        {{"april.kif", "june.kif", "march.kif"}, 1, std::string(AprilSaid) + MarchSaid, notFound},
        {{"march.kif", "june.kif"}, 1, MarchSaid, notFound},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--check"};
        arguments.insert(arguments.end(), c.files.begin(), c.files.end());
        const ProgramRun run = check(arguments);
        const std::string shown = testing::PrintToString(c.files);
        EXPECT_EQ(run.status, c.status) << shown;
        EXPECT_EQ(run.output, c.output) << shown;
        EXPECT_EQ(run.errors, c.errors) << shown;

        // The same command line with --json at its end has to give the same status.
        arguments.emplace_back("--json");
        const ProgramRun json = check(arguments);
        EXPECT_EQ(json.status, c.status) << shown;
        std::vector<std::string> files;
        std::istringstream lines(json.output);
        // Each line is parsed by itself, so an object spread over several lines would fail here.
        for (std::string line; std::getline(lines, line);)
            files.push_back(nlohmann::json::parse(line)["file"]);
        std::vector<std::string> readable;
        // A file that cannot be read gets no JSON object, so june.kif is left out of the names
        // expected, while the rest keep their order.
        std::copy_if(c.files.begin(), c.files.end(), std::back_inserter(readable),
                     [](const std::string& file) { return file != "june.kif"; });
        EXPECT_EQ(files, readable) << "one object a line, in turn: " << json.output;
    }
}

TEST_F(BalanceCheck, OptionsAndFilesInAnyOrder)
{
    const std::string json = check({"--check", "april.kif", "--json"}).output;
    // Without this, runs that printed nothing at all would compare equal below.
    ASSERT_FALSE(json.empty());
    const std::vector<std::string> orders[] = {
        {"--check", "--json", "april.kif"},       {"--json", "--check", "april.kif"},
        {"april.kif", "--check", "--json"},       {"--check=april.kif", "--json"},
        {"--check", "--json", "--", "april.kif"},
    };
    for (const std::vector<std::string>& arguments : orders) {
        const ProgramRun run = check(arguments);
        EXPECT_EQ(run.status, 3) << testing::PrintToString(arguments) << run.errors;
        EXPECT_EQ(run.output, json) << testing::PrintToString(arguments);
    }
    // With --check last there is no argument after it to take, so the file named earlier has to
    // serve.
    EXPECT_EQ(check({"april.kif", "--check"}).output, AprilSaid);
}

TEST_F(BalanceCheck, DoubleDashEndsTheOptions)
{
    // Both names look like options, so they can reach the program as files only after a double
    // dash.
    writeFileBytes(directory() / "--json", e2e::sampleDataFile());
    writeFileBytes(directory() / "-x.kif", offByTheCheckThatCleared());
    // The double dash right after --check is not taken as its file; the --json behind it is, and
    // the output is therefore plain text.
    ProgramRun run = check({"--check", "--", "--json"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output, "--json: in balance\n");
    // The same word in both roles: before the double dash it chooses JSON, after it it names a
    // file.
    run = check({"--check", "--json", "--", "-x.kif", "--json"});
    EXPECT_EQ(run.status, 3) << run.errors;
    std::istringstream lines(run.output);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(nlohmann::json::parse(line)["file"], "-x.kif");
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(nlohmann::json::parse(line)["file"], "--json");
    // Two files give two lines and no third.
    EXPECT_FALSE(std::getline(lines, line));

    // Here --json is an option again, so --check is left without a file. Only the first line of
    // the error text is compared.
    run = check({"--check", "--json"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors.substr(0, run.errors.find('\n')), "tallorandivex: option '--check' needs a FILE");
}

TEST_F(BalanceCheck, AFileThatCannotBeReadEndsWithStatusOneAsForTheReport)
{
    const ProgramRun run = check({"--check", "june.kif"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    // The same missing file given to --report must produce the same message, and the next line
    // fixes its wording.
    EXPECT_EQ(run.errors, check({"--report", "june.kif"}).errors);
    EXPECT_EQ(run.errors, "tallorandivex: june.kif: File not found\n");
}

TEST_F(BalanceCheck, JsonHoldsTheFiguresTheReportPrints)
{
    const ProgramRun run = check({"--check", "april.kif", "--json"});
    EXPECT_EQ(run.status, 3) << run.errors;
    const nlohmann::json said = nlohmann::json::parse(run.output);
    EXPECT_EQ(said["file"], "april.kif");
    // JSON text is UTF-8, where C3 A9 is é and C3 BC is ü.
    EXPECT_EQ(said["account"], "Jos\xC3\xA9 M\xC3\xBCller");
    EXPECT_EQ(said["date"], "03/31/2026");

    const nlohmann::json& bank = said["bank"];
    EXPECT_EQ(bank["statementBalance"], 1500.00);
    EXPECT_EQ(bank["deposits"], nlohmann::json::array());
    // Slots with neither text nor amount are not listed, so just the two checks appear.
    ASSERT_EQ(bank["outstanding"].size(), 2u);
    EXPECT_EQ(bank["outstanding"][0], (nlohmann::json{{"item", 6}, {"text", "1041"}, {"amount", 86.15}}));
    EXPECT_EQ(bank["outstanding"][1], (nlohmann::json{{"item", 7}, {"text", "1042"}, {"amount", 412.00}}));
    EXPECT_EQ(bank["totalDeposits"], 0.00);
    EXPECT_EQ(bank["totalOutstanding"], 498.15) << "summed from the items, as the report does";
    EXPECT_EQ(bank["adjustedBalance"], 1001.85);

    const nlohmann::json& checkbook = said["checkbook"];
    EXPECT_EQ(checkbook["balance"], 1413.85);
    // Interest is listed although its amount is 0, because it has a text. The extra braces make an
    // array holding one object, not the object itself.
    EXPECT_EQ(checkbook["additions"], (nlohmann::json{{{"item", 2}, {"text", "Interest"}, {"amount", 0.00}}}));
    EXPECT_EQ(checkbook["deductions"], nlohmann::json::array());
    EXPECT_EQ(checkbook["adjustedBalance"], 1413.85);

    EXPECT_EQ(said["verdict"], "off");
    // The difference has no sign, while bankMinusCheckbook keeps it: 1001.85 - 1413.85 = -412.00.
    EXPECT_EQ(said["difference"], 412.00);
    EXPECT_EQ(said["bankMinusCheckbook"], -412.00) << "the checkbook side is higher";
    EXPECT_EQ(said["waysToBalance"], (nlohmann::json{"Without bank item 7 (1042, $ 412.00) it would balance."}));
    EXPECT_EQ(said["lookFor"], nlohmann::json::array());
}

TEST_F(BalanceCheck, JsonNamesEachVerdict)
{
    const std::pair<const char*, const char*> cases[] = {{"march.kif", "in balance"},
                                                         {"april.kif", "off"},
                                                         {"may.kif", "none"}};
    for (const auto& [file, verdict] : cases) {
        const ProgramRun run = check({"--json", "--check", file});
        const nlohmann::json said = nlohmann::json::parse(run.output);
        EXPECT_EQ(said["verdict"], verdict) << file;
        // The verdict is wrapped in a string_view because comparing two const char pointers would
        // compare addresses. Of these three files only april.kif has a way to balance.
        EXPECT_EQ(said["waysToBalance"].size(), std::string_view(verdict) == "off" ? 1u : 0u) << file;
    }
    const nlohmann::json may = nlohmann::json::parse(check({"--json", "--check", "may.kif"}).output);
    EXPECT_EQ(may["difference"], 100.00) << "a withheld verdict gives its difference as one that is off";
    EXPECT_EQ(may["bankMinusCheckbook"], -100.00);
}

TEST_F(BalanceCheck, ABankSideBelowZeroSaysWhyThereIsNoVerdictAndHowItWouldBalance)
{
    // A check of 45.99 typed as 4599.00: the bank side is -941.88.
    writeFileBytes(directory() / "slid.kif",
                   dataFile(
                       {{1, {"", "3657.12"}}, {7, {"1041", "4599"}}, {51, {"", "3611.13"}}, {64, {"", "3611.13"}}}));
    const ProgramRun run = check({"--check", "slid.kif"});
    EXPECT_EQ(run.status, 3);
    // The sides differ by 3611.13 + 941.88 = 4553.01. Moving the point two places back gives
    // 3657.12 - 45.99 = 3611.13, so a way to balance is offered even though the verdict is
    // withheld.
    EXPECT_EQ(run.output, "slid.kif: no verdict (both adjusted balances must be above zero)\n"
                          "No verdict: a balance is $ 0.00 or below. The sides differ by $ 4553.01.\n"
                          "With bank item 6 (1041) as $ 45.99, not $ 4599.00, it would balance.\n");
    const ProgramRun json = check({"--check", "--json", "slid.kif"});
    EXPECT_EQ(json.status, 3);
    const nlohmann::json said = nlohmann::json::parse(json.output);
    EXPECT_EQ(said["verdict"], "none");
    EXPECT_EQ(said["bank"]["adjustedBalance"], -941.88);
    EXPECT_EQ(said["difference"], 4553.01);
    EXPECT_EQ(said["bankMinusCheckbook"], -4553.01);
    EXPECT_EQ(said["waysToBalance"],
              (nlohmann::json{"With bank item 6 (1041) as $ 45.99, not $ 4599.00, it would balance."}));
}

TEST_F(BalanceCheck, JsonGivesAnyFileNameAsGivenAndAmountsToTheCentAtAnySize)
{
    // Each pair is the name on disk and the name expected from the JSON. Valid UTF-8, quotes,
    // backslashes and control characters come back unchanged, while each byte that is not UTF-8
    // becomes the replacement character EF BF BD. The d is written \x64 because a plain d after
    // \xB3 would be read as one more hex digit.
    const std::pair<std::string, std::string> names[] = {
        {"\xE2\x82\xACuro-\xC5\x81\xC3\xB3\x64\xC5\xBA.kif", "\xE2\x82\xACuro-\xC5\x81\xC3\xB3\x64\xC5\xBA.kif"},
        {R"(say "hi" \ there.kif)", R"(say "hi" \ there.kif)"},
        {"bell\x07 escape\x1B[2J tab\t.kif", "bell\x07 escape\x1B[2J tab\t.kif"},
        {"caf\xE9 \xFF\xC3.kif", "caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD.kif"},
    };
    for (const auto& [name, file] : names) {
        writeFileBytes(directory() / name, offByTheCheckThatCleared());
        const ProgramRun run = check({"--check", "--json", name});
        EXPECT_EQ(run.status, 3) << run.errors;
        ASSERT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        EXPECT_EQ(nlohmann::json::parse(run.output)["file"], file) << run.output;
    }

    // Slot 58 is a deduction, so the checkbook side is 123456789012.34 - 0.10 = 123456789012.24
    // and the bank side is higher by 0.10.
    writeFileBytes(directory() / "large.kif",
                   dataFile({{1, {"", "123456789012.34"}}, {51, {"", "123456789012.34"}}, {58, {"", "0.1"}}}));
    const ProgramRun run = check({"--check", "--json", "large.kif"});
    // Looks at the raw text, where a rounded amount or an exponent would show.
    EXPECT_NE(run.output.find("\"statementBalance\":123456789012.34,"), std::string::npos) << run.output;
    const nlohmann::json said = nlohmann::json::parse(run.output);
    EXPECT_EQ(said["checkbook"]["adjustedBalance"], 123456789012.24);
    // Doubles of this size lie about 0.000015 apart, so a bare subtraction would not give exactly
    // 0.10; the comparison holds only for a figure rounded to the cent.
    EXPECT_EQ(said["difference"], 0.10);
    EXPECT_EQ(said["bankMinusCheckbook"], 0.10);
}

} // namespace
