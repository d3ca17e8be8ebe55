/*
 * Drives the colour screen with scripted keys and compares it, row by row and at chosen cells,
 * with a screen worked out from the settings. A table case starts from given settings, feeds its
 * keys until they run out, and then checks both the stored settings and the drawn screen.
 * ExpectedRows collects the texts, expectColours looks at single cells, and expectColourScreen
 * joins the two. Two further tests cover the keys that must do nothing and the display's own
 * handling of terminal colours.
 */
#include "colour_app.h"

#include <array>
#include <cctype>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace {

constexpr char Marker = static_cast<char>(175);
constexpr char Block = static_cast<char>(219);
constexpr std::string_view Instructions = "Press ESC key to exit or down and right arrow keys to change colors.";

// Drops any fraction. The settings used here are whole numbers, so 15.0 gives 15, which then
// serves as a colour and, plus one, as a row.
int whole(float setting)
{
    return static_cast<int>(setting);
}

// The texts of a colour screen, built from its layout rather than by the drawer.
class ExpectedRows {
public:
    // Rows start as blanks of full width, so a later comparison also fails on a stray character
    // where nothing should stand.
    ExpectedRows() { rows_.fill(std::string(Screen::Columns, ' ')); }
    void put(int row, int column, std::string_view text)
    {
        // Places count from 1, as on the screen, and the strings from 0. Replacing as many
        // characters as the text has keeps the row's length, provided the text ends within the
        // row.
        rows_[static_cast<std::size_t>(row - 1)].replace(static_cast<std::size_t>(column - 1), text.size(), text);
    }
    const std::string& row(int row) const { return rows_[static_cast<std::size_t>(row - 1)]; }

private:
    std::array<std::string, Screen::Rows> rows_;
};

void expectColours(const Screen& screen, int row, int column, int foreground, int background)
{
    const Cell& cell = screen.cell(row, column);
    EXPECT_EQ(cell.foreground, foreground) << "row " << row << ", column " << column;
    EXPECT_EQ(cell.background, background) << "row " << row << ", column " << column;
}

// The whole colour screen for these settings with the marker at this place.
void expectColourScreen(const Screen& screen, const ColourSettings& colours, int markerRow, int markerColumn)
{
    const int normal = whole(colours.normal);
    const int highlight = whole(colours.highlight);
    const int background = whole(colours.screen);

    ExpectedRows expected;
    // Colour n has its sample on row n + 1: sixteen rows for the normal and highlight columns, but
    // only eight for the screen column.
    for (int colour = 0; colour < 16; ++colour) {
        expected.put(colour + 1, 25, {&Block, 1});
        expected.put(colour + 1, 50, {&Block, 1});
    }
    for (int colour = 0; colour < 8; ++colour)
        expected.put(colour + 1, 75, {&Block, 1});
    // The labels end at columns 22, 47 and 72, short of the samples at 25, 50 and 75, and the
    // marker stands one column left of its label. Nothing overlaps, so the order of these calls
    // does not matter.
    expected.put(normal + 1, 12, "NORMAL TEXT");
    expected.put(highlight + 1, 32, "HIGHLIGHTED TEXT");
    expected.put(background + 1, 61, "SCREEN COLOR");
    expected.put(markerRow, markerColumn, {&Marker, 1});
    expected.put(23, 6, Instructions);
    for (int row = 1; row <= Screen::Rows; ++row)
        EXPECT_EQ(screen.rowText(row), expected.row(row)) << "row " << row;

    // The first cell stands for its whole label. SCREEN COLOR is drawn in the normal colour, since
    // its own setting is the background behind it.
    expectColours(screen, normal + 1, 12, normal, background);
    expectColours(screen, highlight + 1, 32, highlight, background);
    expectColours(screen, background + 1, 61, normal, background);
    // Column 31 belongs to the highlight label, and only there does the marker take the highlight
    // colour.
    expectColours(screen, markerRow, markerColumn, markerColumn == 31 ? highlight : normal, background);
    expectColours(screen, 23, 6, highlight, background);
    // This cell carries no text, so it shows that the background also reaches places where nothing
    // is written.
    expectColours(screen, 24, 80, normal, background);
    for (int colour = 0; colour < 16; ++colour) {
        expectColours(screen, colour + 1, 25, colour, background);
        expectColours(screen, colour + 1, 50, colour, background);
    }
    // These samples have their own colour behind them too, unlike the other two columns, which lie
    // on the current background.
    for (int colour = 0; colour < 8; ++colour)
        expectColours(screen, colour + 1, 75, colour, colour);
}

struct KeysCase {
    const char* name;
    ColourSettings start;
    std::vector<Key> keys;
    ColourSettings result;
    int markerRow;
    int markerColumn;
};

// GoogleTest finds this by the argument's type and names the case in its messages instead of
// dumping its bytes.
void PrintTo(const KeysCase& test, std::ostream* out)
{
    *out << test.name;
}

// The cases rely on this being 7, 15, 0: the marker starts on row 8, and one step down gives {8,
// 15, 0}.
const ColourSettings Defaults{};

// The marker's row is one more than the setting of the column it stands in. Normal 14 stepped
// three times goes 15, 0, 1, so the marker ends on row 2. The screen setting wraps after 7 instead
// of 15.
const KeysCase KeysCases[] = {
    {"defaults", Defaults, {}, Defaults, 8, 11},
    {"right moves to highlight", Defaults, {Key::Right}, Defaults, 16, 31},
    {"right again moves to screen", Defaults, {Key::Right, Key::Right}, Defaults, 1, 60},
    {"third right comes back", Defaults, {Key::Right, Key::Right, Key::Right}, Defaults, 8, 11},
    {"down steps normal", Defaults, {Key::Down}, {8, 15, 0}, 9, 11},
    {"normal 15 wraps to 0", {15, 15, 0}, {Key::Down}, {0, 15, 0}, 1, 11},
    {"highlight 15 wraps to 0", Defaults, {Key::Right, Key::Down}, {7, 0, 0}, 1, 31},
    {"marker stays across redraws", Defaults, {Key::Right, Key::Down, Key::Down}, {7, 1, 0}, 2, 31},
    {"screen 7 wraps to 0", {7, 15, 7}, {Key::Right, Key::Right, Key::Down}, Defaults, 1, 60},
    {"background follows screen",
     Defaults,
     {Key::Right, Key::Right, Key::Down, Key::Down, Key::Down},
     {7, 15, 3},
     4,
     60},
    {"normal 14 passes 15 before wrapping", {14, 15, 0}, {Key::Down, Key::Down, Key::Down}, {1, 15, 0}, 2, 11},
    {"letters with arrow codes are not arrows",
     Defaults,
     {Key::Right, Key::character('M'), Key::character('P'), Key::character('K'), Key::character('H'), Key::Down},
     {7, 0, 0},
     1,
     31},
    {"left and up neither move nor step", Defaults, {Key::Right, Key::Left, Key::Up, Key::Down}, {7, 0, 0}, 1, 31},
};

class ColourScreenKeys : public testing::TestWithParam<KeysCase> {};

TEST_P(ColourScreenKeys, RedrawsWithLabelsOnTheRowsOfTheirColours)
{
    const KeysCase& test = GetParam();
    ColourApp app;
    app.workspace().colours = test.start;
    // The keys are added one by one because press takes an initializer list, which a vector cannot
    // be turned into.
    for (const Key key : test.keys)
        app.keyboard.add(key);

    // No case ends with Esc, so the command is still waiting on its screen when the script ends,
    // and the last drawing can be examined.
    app.runUntilKeysRunOut();

    EXPECT_EQ(app.workspace().colours, test.result);
    expectColourScreen(app.screen(), test.result, test.markerRow, test.markerColumn);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourScreenKeys, testing::ValuesIn(KeysCases),
                         [](const testing::TestParamInfo<KeysCase>& param) {
                             // GoogleTest names may hold only letters, digits and underscores:
                             // "normal 15 wraps to 0" becomes normal_15_wraps_to_0.
                             std::string name;
                             for (const char c : std::string_view(param.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(ColourScreen, IgnoresEveryKeyButTheRightAndDownArrowsAndEsc)
{
    const Key ignored[] = {Key::Left,
                           Key::Up,
                           Key::F2,
                           Key::Delete,
                           Key::Enter,
                           Key::Backspace,
                           Key::character('a'),
                           Key::character('Y'),
                           Key::character('6'),
                           Key::character('0'),
                           Key::character(' ')};
    // Each key gets a new app, so that the effect of one cannot be undone or hidden by another.
    for (const Key key : ignored) {
        ColourApp app;
        app.press({key});
        app.runUntilKeysRunOut();
        EXPECT_EQ(app.workspace().colours, Defaults);
        expectColourScreen(app.screen(), Defaults, 8, 11);
        EXPECT_EQ(app.display.beeps, 0);
    }
}

TEST(ColourScreen, ShowsItsColoursWhileTheTerminalsOwnAreInUseAndThenTheNewHighlightInBold)
{
    ColourApp app;
    app.state.useTerminalColours(true);
    // A value set beforehand, so that the change to no value at all can be seen.
    app.display.terminalColoursBold = 15;
    app.press({Key::Right, Key::Down});
    app.runUntilKeysRunOut();
    EXPECT_EQ(app.display.terminalColoursBold, std::nullopt) << "the colour screen in its colours";

    ColourApp after;
    after.state.useTerminalColours(true);
    after.display.terminalColoursBold = 15;
    // Right and Down step the highlight from 15 to 0, Esc leaves the screen, and n declines the
    // save, so the command returns.
    after.press({Key::Right, Key::Down, Key::Esc, Key::character('n')});
    // Called directly and not through runMenuCommand, so the value checked next is the one the
    // command itself leaves.
    runColourConfiguration(after.state);
    EXPECT_EQ(after.display.terminalColoursBold, whole(after.workspace().colours.highlight));
    // Without this, a highlight that had stayed at 15 would pass the check above.
    EXPECT_NE(after.display.terminalColoursBold, 15) << "the highlight was stepped";
}

} // namespace
