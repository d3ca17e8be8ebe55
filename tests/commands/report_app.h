#pragma once

#include "app/error_recovery.h"
#include "app/main_menu.h"
#include "app/status_line.h"
#include "commands/print_report.h"
#include "support/headless_app.h"
#include "support/screen_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// The screen is the main screen of the workspace as it now stands, its status line beginning
// with the status text (by default the file's).
inline void expectMainScreen(HeadlessApp& app, const std::string& status)
{
    HeadlessApp expected;
    expected.context.workspace = app.workspace();
    drawMainScreen(expected.console, expected.workspace(), app.context.menu, status);
    for (int row = 1; row <= Screen::Rows; ++row)
        EXPECT_EQ(app.console.screen().rowText(row), expected.console.screen().rowText(row)) << "row " << row;
}

inline void expectMainScreen(HeadlessApp& app)
{
    expectMainScreen(app, fileStatus(app.workspace(), app.context.lastStored));
}

// The menu loop with the report as its key "3" and failures going to the recovery in force.
inline void runMenuWithReport(HeadlessApp& app)
{
    // Outlives the loop: the context keeps the table, and the screen is compared against it later.
    static const MenuCommand commands[] = {{'3', "", "", runPrintReport, &PrintRecovery}};
    app.context.menu = commands;
    runMainMenu(app.context);
}
