#include "program/command_line.h"
#include "program/menu_commands.h"
#include "support/headless_app.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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
        EXPECT_EQ(trimmedRow(app.console.screen(), 4 + 2 * (command.key - '0')),
                  key + ") " + std::string(command.label));

        app.keyboard.add(Key::F1);
        EXPECT_THROW(runMainMenu(app.state), KeyScriptExhausted);
        bool helped = false;
        for (int row = 1; row <= Screen::Rows; ++row)
            helped = helped || trimmedRow(app.console.screen(), row) ==
                                   "  " + key + std::string(16, ' ') + std::string(command.help);
        EXPECT_TRUE(helped) << "the main menu's help lists " << key;
    }
}

} // namespace
