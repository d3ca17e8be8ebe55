#include "program/balance_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Off by twice a checkbook addition of 12.00, whose text needs escaping in JSON.
Workspace offByAnAdditionOnTheWrongSide()
{
    Workspace workspace;
    workspace.accountName = "Pat \"the\" Example";
    workspace.statementDate = "\x1B[2J";
    workspace.items[Slot::StatementBalance].amount = 488.00;
    workspace.items[Slot::CheckbookBalance].amount = 500.00;
    workspace.items[54] = {"C:\\refund", 12.00};
    return workspace;
}

TEST(BalanceCheck, LinesAreTheRowsOfTheMainScreen)
{
    EXPECT_EQ(checkLines("june.kif", offByAnAdditionOnTheWrongSide(), NameSpelling::Utf8),
              "june.kif: off by $ 24.00\n"
              "With checkbook item 4 (C:\\refund, $ 12.00) as a deduction, it would balance.\n");
    EXPECT_EQ(checkStatus(offByAnAdditionOnTheWrongSide()), 3);
}

TEST(BalanceCheck, AFileNameHoldsNoControlByte)
{
    Workspace inBalance;
    inBalance.items[Slot::StatementBalance].amount = 5;
    inBalance.items[Slot::CheckbookBalance].amount = 5;
    EXPECT_EQ(checkLines("\x1B]0;x\x07.kif", inBalance, NameSpelling::Bytes), "?]0;x?.kif: in balance\n");
    EXPECT_EQ(checkStatus(inBalance), 0);
}

TEST(BalanceCheck, JsonEscapesItsTextsAndGivesEachWayWhole)
{
    const std::string json = checkJson("june.kif", offByAnAdditionOnTheWrongSide(), NameSpelling::Utf8);
    EXPECT_NE(json.find(R"("account":"Pat \"the\" Example")"), std::string::npos) << json;
    EXPECT_NE(json.find("\"date\":\"\xE2\x86\x90[2J\""), std::string::npos) << json;
    EXPECT_NE(json.find(R"("additions":[{"item":4,"text":"C:\\refund","amount":12.00}])"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("waysToBalance":["With checkbook item 4 (C:\\refund, $ 12.00) as a deduction, not an )"
                        R"(addition, it would balance."])"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("verdict":"off","difference":24.00)"), std::string::npos) << json;
    EXPECT_EQ(json.back(), '\n');
}

} // namespace
