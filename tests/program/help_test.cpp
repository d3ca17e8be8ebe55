#include "app/start_up.h"
#include "program/menu_commands.h"
#include "support/headless_console.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The whole program from its start on the headless console, in a directory of its own, driven by
// the keys until they run out.
struct ProgramRun {
    explicit ProgramRun(const std::vector<Key>& keys)
    {
        keyboard.watch(console.screen());
        for (const Key key : keys)
            keyboard.add(key);
        startUp(state);
        EXPECT_THROW(runMainMenu(state), KeyScriptExhausted);
    }

    TemporaryDirectory directory;
    WatchingKeyboard keyboard;
    RecordingDisplay display;
    Console console{display, keyboard};
    AppState state{console, menuCommands()};
};

std::vector<Key> keysOf(std::string_view typed)
{
    std::vector<Key> keys;
    for (const char c : typed)
        keys.push_back(Key::character(static_cast<unsigned char>(c)));
    return keys;
}

void expectSameScreen(const Screen& shown, const Screen& expected, const std::string& where)
{
    for (int row = 1; row <= Screen::Rows; ++row) {
        EXPECT_EQ(shown.rowText(row), expected.rowText(row)) << where << ", row " << row;
        for (int column = 1; column <= Screen::Columns; ++column)
            ASSERT_EQ(shown.cell(row, column), expected.cell(row, column)) << where << " at " << row << "," << column;
    }
    EXPECT_EQ(shown.row(), expected.row()) << where;
    EXPECT_EQ(shown.column(), expected.column()) << where;
    EXPECT_EQ(shown.cursorShown(), expected.cursorShown()) << where;
}

// Whether a line of the help screen names the key in its keys column.
bool listsKey(const Screen& help, std::string_view key)
{
    for (int row = 3; row <= 22; ++row) {
        if (trimmedRow(help, row).starts_with("  " + std::string(key) + " "))
            return true;
    }
    return false;
}

struct Place {
    const char* title;
    const char* reach;  // keys from the start to the place
    Key dismissing;     // the key that ends the help: one the place would act on
    const char* leave;  // keys from the place back to the main menu
    const char* listed; // a key the place takes, as its help line names it
    bool withTextAndInsert = false;
};

// Every place the user can stand at. Each is reached from a fresh start, F1 and a key are
// pressed there, and the keys go on as if neither had been.
const Place Places[] = {
    {"The main menu", "", Key::character('7'), "", "7"},
    {"The date and the name", "112/3", Key::character('x'), "\r\r\x1b", "Enter"},
    {"The date and the name", "112/31\rJo\r", Key::character('y'), "\x1b", "Y"},
    {"A worksheet", "112/31\rJo\ry", Key::Esc, "\x1b", "E"},
    {"Choosing an item to edit", "112/31\rJo\rye4", Key::character('5'), "\r\r\r\x1b", "Enter"},
    {"Typing an amount", "112/31\rJo\rye1\r12", Key::character('9'), "5\r\x1b", "Enter", true},
    {"Typing a text", "112/31\rJo\rye2\rPay", Key::character('x'), "5\r\r\x1b", "Enter", true},
    {"Typing a file name", "4apr", Key::character('z'), "\r", "Enter"},
    {"Printing the report", "3", Key::character('3'), "3", "1"},
    {"Quitting", "7", Key::character('y'), "n", "Y"},
    {"Choosing the colours", "6", Key::Down, "\x1bn", "Esc"},
    {"Keeping the colours", "6\x1b", Key::character('y'), "n", "Y"},
    {"An error", "5nosuch.kif\r", Key::character('7'), "x", "Any key"},
};

TEST(Help, F1AtEveryPlaceShowsItsKeysAndAnyKeyGivesBackExactlyWhatWasThere)
{
    for (const Place& place : Places) {
        const std::string where = std::string(place.title) + " after \"" + place.reach + "\"";
        std::vector<Key> reach = keysOf(place.reach);
        if (place.withTextAndInsert) {
            reach.push_back(Key::Left);
            reach.push_back(Key::Insert);
        }
        std::vector<Key> helped = reach;
        helped.push_back(Key::F1);
        helped.push_back(place.dismissing);
        std::vector<Key> unhelped = reach;
        for (const Key key : keysOf(place.leave)) {
            helped.push_back(key);
            unhelped.push_back(key);
        }

        const ProgramRun withHelp(helped);
        const ProgramRun without(unhelped);

        const Screen& atPlace = withHelp.keyboard.screenAt(reach.size());
        const Screen& help = withHelp.keyboard.screenAt(reach.size() + 1);
        EXPECT_EQ(trimmedRow(help, 1), place.title) << where;
        EXPECT_EQ(help.cell(1, 1).foreground, 15) << where << ": the title highlighted";
        EXPECT_EQ(trimmedRow(help, 24), "Press any key to return.") << where;
        EXPECT_TRUE(listsKey(help, place.listed)) << where << " lists " << place.listed;
        EXPECT_TRUE(listsKey(help, "F1")) << where;

        if (reach.size() + 2 < helped.size())
            expectSameScreen(withHelp.keyboard.screenAt(reach.size() + 2), atPlace, where + ", given back");
        expectSameScreen(withHelp.console.screen(), without.console.screen(), where + ", at the end");
        EXPECT_EQ(withHelp.state.figures().statementDate, without.state.figures().statementDate) << where;
        EXPECT_EQ(withHelp.state.figures().accountName, without.state.figures().accountName) << where;
        EXPECT_EQ(withHelp.state.fileInUseName(), without.state.fileInUseName()) << where;
        EXPECT_EQ(withHelp.state.figures().colours, without.state.figures().colours) << where;
        EXPECT_EQ(withHelp.state.figures().items, without.state.figures().items) << where;
        EXPECT_EQ(withHelp.state.exitStatus(), without.state.exitStatus()) << where;
    }
}

// Below its keys, the help of a worksheet, and of each of its fields, says what an amount takes
// and what each of its sections holds.
struct WorksheetHelp {
    const char* where;
    const char* reach;
    const char* section; // the first words of a line naming a section of that worksheet
};

TEST(Help, AWorksheetAndEachOfItsFieldsSayWhatToType)
{
    const WorksheetHelp places[] = {
        {"the bank worksheet's prompt", "112/31\rJo\ry", "Outstanding (items 6 to 47): checks and withdrawals"},
        {"choosing a bank item", "112/31\rJo\rye", "Deposits not credited (items 2 to 5): deposits the bank"},
        {"a bank amount walked", "112/31\rJo\ryi", "Deposits not credited (items 2 to 5): deposits the bank"},
        {"a checkbook text", "2e3\r", "Add to checkbook (items 2 to 7): additions such as interest"},
        {"a checkbook amount", "2e9\r\r", "Less (items 8 to 13): deductions such as service charges"},
        {"a checkbook text walked", "2i\r", "Less (items 8 to 13): deductions such as service charges"},
    };
    for (const WorksheetHelp& place : places) {
        std::vector<Key> keys = keysOf(place.reach);
        keys.push_back(Key::F1);
        const ProgramRun run(keys);
        const Screen& help = run.console.screen();
        std::vector<std::string> rows;
        for (int row = 3; row <= 22; ++row)
            rows.push_back(trimmedRow(help, row));
        const auto shows = [&](std::string_view start) {
            return std::any_of(rows.begin(), rows.end(),
                               [&](const std::string& row) { return row.starts_with("  " + std::string(start)); });
        };
        EXPECT_TRUE(shows("An amount is digits and one decimal point, with two decimals at most")) << place.where;
        EXPECT_TRUE(shows("The balance (item 1) takes a minus first when the account is overdrawn")) << place.where;
        EXPECT_TRUE(shows(place.section)) << place.where;
        EXPECT_EQ(trimmedRow(help, 24), "Press any key to return.") << place.where;
    }
}

} // namespace
