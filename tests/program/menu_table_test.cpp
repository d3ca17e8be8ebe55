#include "app/quit.h"
#include "program/command_line.h"
#include "program/menu_commands.h"
#include "support/headless_app.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string manualPage()
{
    std::ifstream in(TALLORANDIVEX_MANUAL_PAGE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The menu lines, the dispatch, the usage, the manual page and the main menu's help all come
// from the one table, or are checked against it here.
TEST(MenuTable, EveryPlaceThatListsTheCommandsListsEachRowOfTheTable)
{
    const std::string usage = usageText();
    const std::string manual = manualPage();
    ASSERT_FALSE(manual.empty());
    int lineRow = 6;
    for (const MenuCommand& command : menuCommands()) {
        const std::string key(1, command.key);
        std::string line(command.label);
        line.append(": ").append(command.help);
        EXPECT_NE(usage.find(std::string("  ").append(key).append("       ").append(line).append("\n")),
                  std::string::npos)
            << key;
        EXPECT_NE(manual.find(std::string(".B ").append(key).append("\n").append(line).append(".\n")),
                  std::string::npos)
            << key;

        HeadlessApp app(menuCommands());
        drawMainScreen(app.state);
        EXPECT_EQ(trimmedRow(app.console.screen(), lineRow), key + ") " + std::string(command.label));
        lineRow += 2;

        app.keyboard.add(Key::F1);
        EXPECT_THROW(runMainMenu(app.state), KeyScriptExhausted);
        bool helped = false;
        for (int row = 1; row <= Screen::Rows; ++row)
            helped = helped || trimmedRow(app.console.screen(), row) ==
                                   "  " + key + std::string(16, ' ') + std::string(command.help);
        EXPECT_TRUE(helped) << "the main menu's help lists " << key;
    }
}

// The rows come from the table's order: an eighth command, listed before the exit, has a line of
// its own, and every line stays above the balance summary.
TEST(MenuTable, AnEighthCommandHasALineOfItsOwnAboveTheSummary)
{
    std::vector<MenuCommand> commands(menuCommands().begin(), menuCommands().end());
    bool ran = false;
    commands.insert(commands.end() - 1, {'8', "Export figures", "", [&ran](AppState&) { ran = true; }});
    HeadlessApp app(commands);
    drawMainScreen(app.state);

    const Screen& screen = app.console.screen();
    for (std::size_t line = 0; line < commands.size(); ++line) {
        const MenuCommand& command = commands[line];
        EXPECT_EQ(trimmedRow(screen, 6 + static_cast<int>(line)),
                  std::string(1, command.key) + ") " + std::string(command.label));
    }
    EXPECT_EQ(trimmedRow(screen, 14), "");
    EXPECT_TRUE(trimmedRow(screen, 20).starts_with("Adjusted balance per bank statement:"));
    EXPECT_TRUE(trimmedRow(screen, 21).starts_with("Adjusted checkbook balance:"));

    app.keyboard.add(Key::character('8'));
    EXPECT_THROW(runMainMenu(app.state), KeyScriptExhausted);
    EXPECT_TRUE(ran);
}

// A menu needs no digit keys: a letter's line is drawn like any other.
TEST(MenuTable, ALetterKeyHasItsLine)
{
    const MenuCommand commands[] = {{'q', "Quit", "", confirmQuit}};
    HeadlessApp app(commands);
    drawMainScreen(app.state);
    EXPECT_EQ(trimmedRow(app.console.screen(), 6), "q) Quit");
}

} // namespace
