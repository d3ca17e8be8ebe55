#include "screen/console.h"

#include <cctype>
#include <string>

namespace {

constexpr int HelpTitleRow = 1;
constexpr int FirstHelpRow = 3;
constexpr int LastHelpRow = 22;
constexpr int HelpKeysColumn = 3;
constexpr int HelpActionColumn = 20;
constexpr int HelpReturnRow = 24;
constexpr std::string_view HelpReturnText = "Press any key to return.";

} // namespace

void Console::setColourRoles(const ColourRoles& roles)
{
    roles_ = roles;
    display_.useNormalColours(roles.normal, roles.background);
}

void Console::useColourRole(ColourRole role)
{
    switch (role) {
    case ColourRole::Normal:
        screen_.setColours(roles_.normal, roles_.background);
        return;
    case ColourRole::Highlighted:
        screen_.setColours(roles_.highlighted, roles_.background);
        return;
    case ColourRole::Selected:
        // Reverse video: the screen's colour on the normal one (a background has only 8 colours).
        screen_.setColours(roles_.background, roles_.normal % 8);
        return;
    }
}

Key Console::nextKey()
{
    if (const Key key = keyboard_.pollKey(); !key.isNone())
        return key;
    present();
    return keyboard_.waitKey();
}

Key Console::waitKey(const ScreenPlace& place)
{
    for (;;) {
        const Key key = nextKey();
        if (key != Key::F1)
            return key;
        showHelp(place);
    }
}

// The help screen of the place, until any key; then the screen exactly as it stood, cursor and
// colours included.
void Console::showHelp(const ScreenPlace& place)
{
    const Screen shown = screen_;
    useColourRole(ColourRole::Normal);
    screen_.clearScreen();
    useColourRole(ColourRole::Highlighted);
    writeLineAt(HelpTitleRow, 1, place.title);
    useColourRole(ColourRole::Normal);
    int row = FirstHelpRow;
    const auto writeKeyLine = [&](const KeyLine& line) {
        if (row > LastHelpRow)
            return;
        writeLineAt(row, HelpKeysColumn, line.keys);
        writeLineAt(row, HelpActionColumn, line.action);
        ++row;
    };
    for (const KeyLine& line : place.keys)
        writeKeyLine(line);
    writeKeyLine(HelpKeyLine);
    // Written without a line end, which would scroll the screen from the last row.
    screen_.placeCursor(HelpReturnRow, 1, false);
    screen_.write(HelpReturnText);
    nextKey();
    screen_ = shown;
}

Key Console::waitForAnswer(std::string_view accepted, const ScreenPlace& place)
{
    for (;;) {
        const Key key = waitKey(place);
        if (key.isCharacter() && accepted.find(static_cast<char>(key.code())) != std::string_view::npos)
            return Key::character(static_cast<unsigned char>(std::toupper(key.code())));
    }
}
