#include "e2e/program_run.h"
#include "e2e/sample_data_file.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using e2e::ProgramRun;
using e2e::RunOptions;

namespace {

struct TypedSlot {
    std::string text;
    std::string amount;
};

// A data file holding these slots, the rest empty; the stored totals as given too.
std::string dataFile(const std::map<int, TypedSlot>& slots, const std::string& accountName = "Pat Example")
{
    std::string text = "\"KIF\"\r\n\"03/31/2026\"\r\n\"" + accountName + "\"\r\n";
    const auto field = [&](int slot) {
        const auto typed = slots.find(slot);
        return typed == slots.end() ? std::string("\"\",0") : "\"" + typed->second.text + "\"," + typed->second.amount;
    };
    for (int slot = 1; slot < 64; slot += 2)
        text += field(slot) + "," + field(slot + 1) + "\r\n";
    return text;
}

// Checks 1041 of 86.15 and 1042 of 412.00 outstanding, and a checkbook that has cleared 1042:
// off by 412.00. The stored total outstanding is stale; the report's figures sum the items.
std::string offByTheCheckThatCleared()
{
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
    BalanceCheck()
    {
        writeFileBytes(directory_.path() / "march.kif", e2e::sampleDataFile());
        writeFileBytes(directory_.path() / "april.kif", offByTheCheckThatCleared());
        writeFileBytes(directory_.path() / "may.kif", dataFile({{51, {"", "100"}}, {64, {"", "100"}}}));
    }

    ProgramRun check(std::vector<std::string> arguments)
    {
        RunOptions options;
        options.arguments = std::move(arguments);
        options.directory = directory_.path();
        options.environment["LANG"] = "C.UTF-8";
        options.environment["LC_ALL"] = "C.UTF-8";
        return e2e::runProgram(e2e::defaultProgram().string(), options);
    }

private:
    TemporaryDirectory directory_{TemporaryDirectory::Use::Apart};
};

TEST_F(BalanceCheck, SaysWhetherAFileIsInBalanceAndEndsWithItsStatus)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* output;
    };
    const Case cases[] = {
        {{"--check", "march.kif"}, 0, "march.kif: in balance\n"},
        {{"--check=april.kif"},
         3,
         "april.kif: off by $ 412.00\nWithout bank item 7 (1042, $ 412.00) it would balance.\n"},
        {{"--check", "may.kif"}, 3, "may.kif: no verdict (both adjusted balances must be above zero)\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = check(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.output;
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(run.errors, "") << c.output;
    }
}

TEST_F(BalanceCheck, AFileThatCannotBeReadEndsWithStatusOneAsForTheReport)
{
    const ProgramRun run = check({"--check", "june.kif"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, check({"--report", "june.kif"}).errors);
    EXPECT_EQ(run.errors, "tallorandivex: june.kif: File not found\n");
}

TEST_F(BalanceCheck, JsonHoldsTheFiguresTheReportPrints)
{
    const ProgramRun run = check({"--check", "april.kif", "--json"});
    EXPECT_EQ(run.status, 3) << run.errors;
    const nlohmann::json said = nlohmann::json::parse(run.output);
    EXPECT_EQ(said["file"], "april.kif");
    EXPECT_EQ(said["account"], "Jos\xC3\xA9 M\xC3\xBCller");
    EXPECT_EQ(said["date"], "03/31/2026");

    const nlohmann::json& bank = said["bank"];
    EXPECT_EQ(bank["statementBalance"], 1500.00);
    EXPECT_EQ(bank["deposits"], nlohmann::json::array());
    ASSERT_EQ(bank["outstanding"].size(), 2u);
    EXPECT_EQ(bank["outstanding"][0], (nlohmann::json{{"item", 6}, {"text", "1041"}, {"amount", 86.15}}));
    EXPECT_EQ(bank["outstanding"][1], (nlohmann::json{{"item", 7}, {"text", "1042"}, {"amount", 412.00}}));
    EXPECT_EQ(bank["totalDeposits"], 0.00);
    EXPECT_EQ(bank["totalOutstanding"], 498.15) << "summed from the items, as the report does";
    EXPECT_EQ(bank["adjustedBalance"], 1001.85);

    const nlohmann::json& checkbook = said["checkbook"];
    EXPECT_EQ(checkbook["balance"], 1413.85);
    EXPECT_EQ(checkbook["additions"], (nlohmann::json{{{"item", 2}, {"text", "Interest"}, {"amount", 0.00}}}));
    EXPECT_EQ(checkbook["deductions"], nlohmann::json::array());
    EXPECT_EQ(checkbook["adjustedBalance"], 1413.85);

    EXPECT_EQ(said["verdict"], "off");
    EXPECT_EQ(said["difference"], 412.00);
    EXPECT_EQ(said["waysToBalance"], (nlohmann::json{"Without bank item 7 (1042, $ 412.00) it would balance."}));
    EXPECT_NE(run.output.find("\"difference\":412.00"), std::string::npos) << "two decimals: " << run.output;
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
        EXPECT_EQ(said["waysToBalance"].size(), std::string_view(verdict) == "off" ? 1u : 0u) << file;
    }
}

} // namespace
