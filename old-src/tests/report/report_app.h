#pragma once

#include "datafile/error_recovery.h"
#include "report/print_report.h"
#include "shell/main_menu.h"
#include "shell/main_screen.h"
#include "support/headless_console.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// The screen is the main screen of the workspace as it now stands.
inline void expectMainScreen(HeadlessApp& app)
{
    HeadlessApp expected;
    expected.context.workspace = app.workspace();
    drawMainScreen(expected.context);
    for (int row = 1; row <= Screen::Rows; ++row)
        EXPECT_EQ(app.console.screen().rowText(row), expected.console.screen().rowText(row)) << "row " << row;
}

// Rows 1 to 24 hold these texts and nothing else.
inline void expectOnlyTheseRows(const Screen& screen, const std::vector<std::pair<int, std::string>>& rows)
{
    for (int row = 1; row <= Screen::ScrollingRows; ++row) {
        std::string expected;
        for (const auto& [number, text] : rows) {
            if (number == row)
                expected = text;
        }
        EXPECT_EQ(trimmedRow(screen, row), expected) << "row " << row;
    }
}

// The menu loop with the report as its key "3" and failures going to the recovery in force.
inline void runMenuWithReport(HeadlessApp& app)
{
    const DispatchTable commands = {{"3", runPrintReport}};
    runMainMenu(app.context, commands, [](AppContext& context, const Failure& failure) {
        recoverFromFailure(context, failure);
    });
}

inline void expectPrintRecoveryScreen(const Screen& screen)
{
    expectOnlyTheseRows(screen, {{12, std::string(33, ' ') + "PRINT ERROR!"},
                                 {14, std::string(16, ' ') + "ENSURE PRINTER IS ONLINE OR FILENAME IS VALID"},
                                 {16, std::string(21, ' ') + "PRESS ANY KEY TO RETURN TO MAIN MENU"}});
}
