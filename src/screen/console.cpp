#include "screen/console.h"

#include <climits>
#include <cstddef>
#include <string>

namespace {

constexpr int HelpTitleRow = 1;
constexpr int FirstHelpRow = 3;
constexpr int LastHelpRow = 22;
constexpr int HelpKeysColumn = 3;
constexpr int HelpActionColumn = 20;
constexpr int HelpReturnRow = 24;
constexpr std::string_view HelpReturnText = "Press any key to return.";

// The most characters a paste types in: more than any field or file name takes.
constexpr std::size_t MostPastedKeys = PATH_MAX;

bool isPastedCharacter(Key key)
{
    return key.isCharacter() && key.code() >= ' ' && key.code() != 127;
}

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

void Console::beep()
{
    if (typingPaste_)
        pasteBeepHeld_ = true;
    else
        display_.beep();
}

Key Console::nextKey()
{
    if (!pasted_.empty()) {
        const Key key = pasted_.front();
        pasted_.pop_front();
        return key;
    }
    if (typingPaste_) {
        typingPaste_ = false;
        if (pasteBeepHeld_)
            display_.beep();
        pasteBeepHeld_ = false;
    }
    return typedKey();
}

Key Console::typedKey()
{
    if (const Key key = keyboard_.pollKey(); !key.isNone())
        return key;
    if (beforeWaiting_)
        beforeWaiting_();
    present();
    return keyboard_.waitKey();
}

Key Console::waitKey(const ScreenPlace& place)
{
    for (;;) {
        const Key key = nextKey();
        if (key == Key::F1)
            showHelp(place);
        else if (key == Key::PasteStart)
            takePaste(place);
        else if (key != Key::PasteEnd)
            return key;
    }
}

// The paste's characters up to its first line end, queued to be typed in; everything after that
// line end, and every control character, is left out. The line end itself confirms nothing.
void Console::takePaste(const ScreenPlace& place)
{
    if (!place.takesText()) {
        dropPaste();
        display_.beep();
        return;
    }
    bool lineEnded = false;
    bool leftOut = false;
    for (Key key = typedKey(); key != Key::PasteEnd; key = typedKey()) {
        const bool endsLine = key == Key::Enter || key == Key::character('\n');
        if (!lineEnded && !endsLine && isPastedCharacter(key) && pasted_.size() < MostPastedKeys)
            pasted_.push_back(key);
        else if (lineEnded || !endsLine)
            leftOut = true;
        lineEnded = lineEnded || endsLine;
    }
    if (pasted_.empty()) {
        if (leftOut)
            display_.beep();
        return;
    }
    typingPaste_ = true;
    pasteBeepHeld_ = leftOut;
}

void Console::dropPaste()
{
    while (typedKey() != Key::PasteEnd) {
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
    ++row; // a blank row between the keys and the notes
    for (const std::string_view note : place.notes) {
        if (row > LastHelpRow)
            break;
        writeLineAt(row++, HelpKeysColumn, note);
    }
    // Written without a line end, which would scroll the screen from the last row.
    screen_.placeCursor(HelpReturnRow, 1, false);
    screen_.write(HelpReturnText);
    if (nextKey() == Key::PasteStart)
        dropPaste();
    screen_ = shown;
}

std::size_t Console::choose(const ScreenPlace& place)
{
    for (;;) {
        const Key key = waitKey(place);
        for (std::size_t line = 0; line < place.keys.size(); ++line) {
            if (place.keys[line].chosenBy(key))
                return line;
        }
    }
}

void Console::dropTypedAhead()
{
    keyboard_.dropTypedAhead();
}
