#include "screen/console.h"

#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool isTypedCharacter(Key key)
{
    return key.isCharacter() && key.code() >= ' ';
}

constexpr KeyLine FileNamePromptKeys[] = {
    {"A character", "Types it at the end; replaces a name shown selected"},
    {"Backspace", "Erases the last character typed"},
    {"Tab", "Completes the name from the files that start with it"},
    {"Enter", "Takes the name typed"},
    {"Esc", "Returns to the main menu, nothing read or written"},
};
constexpr ScreenPlace FileNamePrompt{"Typing a file name", FileNamePromptKeys, Takes::Text};

// The longest name a prompt takes; further characters are refused.
constexpr std::size_t MostLineBytes = PATH_MAX;

// The fewest columns a line is shown in after its prompt; a prompt that leaves fewer on its row
// has the line shown on a row of its own.
constexpr int FewestLineColumns = 2;

// The line typed so far, shown in the row after the prompt: whole while it fits, else its end,
// so that the last character typed, and the cursor just after it, stay in view. Nothing is ever
// written past column 80, so a line of any length neither wraps nor scrolls the screen.
class ShownLine {
public:
    // The line is shown from the print position on, in the colours then in force.
    explicit ShownLine(Console& console)
        : console_(console), row_(console.screen().row()), column_(console.screen().column()),
          foreground_(console.screen().foreground()), background_(console.screen().background())
    {
    }

    const std::string& text() const { return text_; }

    // selected: the characters shown as a value that typing replaces.
    void type(std::string_view typed, bool selected = false)
    {
        text_ += typed;
        draw(selected);
    }

    // Shows the text as typed, no longer selected.
    void showPlain() { draw(false); }

    void eraseLast()
    {
        text_.pop_back();
        draw(false);
    }

    void eraseAll()
    {
        text_.clear();
        draw(false);
    }

private:
    // The end of the text that fits before the last column, which is kept for the cursor, and
    // blanks over what was shown before and is no longer; the print position and the cursor just
    // after it.
    void draw(bool selected)
    {
        Screen& screen = console_.screen();
        const auto room = static_cast<std::size_t>(Screen::Columns - column_);
        const std::string_view shown =
            text_.size() <= room ? std::string_view(text_) : std::string_view(text_).substr(text_.size() - room);
        screen.placeCursor(row_, column_);
        if (selected)
            console_.useColourRole(ColourRole::Selected);
        screen.write(shown);
        screen.setColours(foreground_, background_);
        if (shown.size() < shownLength_)
            screen.write(std::string(shownLength_ - shown.size(), ' '));
        shownLength_ = shown.size();
        screen.placeCursor(row_, column_ + static_cast<int>(shown.size()));
    }

    Console& console_;
    std::string text_;
    int row_;
    int column_;
    int foreground_;
    int background_;
    std::size_t shownLength_ = 0;
};

} // namespace

std::optional<std::string> Console::readLine(std::string_view prompt, const LineStart& start)
{
    screen_.write(prompt);
    if (screen_.column() > Screen::Columns + 1 - FewestLineColumns)
        screen_.endLine();
    screen_.showCursor(true);

    ShownLine line(*this);
    bool selected = !start.preset.empty();
    if (selected)
        line.type(start.preset, true);
    const auto endSelection = [&] {
        if (!selected)
            return;
        selected = false;
        line.showPlain();
    };
    for (;;) {
        const Key key = waitKey(FileNamePrompt);
        if (key == Key::Enter) {
            endSelection();
            break;
        }
        if (key == Key::Esc) {
            endSelection();
            screen_.showCursor(false);
            screen_.endLine();
            return std::nullopt;
        }
        if (key == Key::Backspace) {
            if (selected) {
                selected = false;
                line.eraseAll();
            } else if (!line.text().empty()) {
                line.eraseLast();
            }
        } else if (key == Key::Tab) {
            endSelection();
            const std::string completed = start.complete ? start.complete(line.text()) : line.text();
            if (completed.size() <= line.text().size() || completed.size() > MostLineBytes ||
                !completed.starts_with(line.text()))
                beep();
            else
                line.type(std::string_view(completed).substr(line.text().size()));
        } else if (isTypedCharacter(key)) {
            if (selected) {
                selected = false;
                line.eraseAll();
            }
            if (line.text().size() >= MostLineBytes)
                beep();
            else {
                const char typed = static_cast<char>(key.code());
                line.type(std::string_view(&typed, 1));
            }
        }
    }

    screen_.showCursor(false);
    screen_.endLine();
    return line.text();
}
