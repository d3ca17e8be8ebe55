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
    expected.state.figures() = app.workspace();
    drawMainScreen(expected.console, expected.workspace(), app.state.menu(), status);
    for (int row = 1; row <= Screen::Rows; ++row)
        EXPECT_EQ(app.console.screen().rowText(row), expected.console.screen().rowText(row)) << "row " << row;
}

inline void expectMainScreen(HeadlessApp& app)
{
    expectMainScreen(app, fileStatus(app.state.fileInUseName().shown(), app.state.unsaved()));
}

// A menu of the report alone, as its key "3".
inline const MenuCommand ReportOnly[] = {{'3', "", "", runPrintReport, &PrintRecovery}};

// The menu loop of an app made with ReportOnly, failures going to the recovery in force.
inline void runMenuWithReport(HeadlessApp& app)
{
    runMainMenu(app.state);
}
