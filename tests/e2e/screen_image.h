#pragma once

#include "e2e/terminal_session.h"

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// Everything the 80 x 25 screen shows in its cells, for comparing whole screens.
struct ScreenImage {
    std::vector<std::string> rows;
    std::vector<CellColours> colours;
    bool operator==(const ScreenImage&) const = default;
};

ScreenImage imageOf(const TerminalSession& session);

// The row's text without the blanks after its last character.
std::string trimmedRow(const TerminalSession& session, int row);

// The same with the cursor, for a screen that must come back exactly as it was.
struct ScreenWithCursor {
    ScreenImage screen;
    int cursorRow;
    int cursorColumn;
    bool cursorVisible;
    bool operator==(const ScreenWithCursor&) const = default;
};

ScreenWithCursor imageWithCursorOf(const TerminalSession& session);

// The terminal's screen as a picture (support/picture_file.h), each cell's colours named by the
// terminal's palette numbers ("default" for its own colour), with "bold" or "blink" where set.
std::string screenPicture(const TerminalSession& session);

// Compares the terminal's screen with the picture kept in tests/<name>.screen; a mismatch prints
// both. With TALLORANDIVEX_WRITE_PICTURES set it writes the picture from the screen instead.
void expectScreenPicture(const TerminalSession& session, std::string_view name);

} // namespace e2e
