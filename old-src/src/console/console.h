#pragma once

#include "console/display.h"
#include "console/keyboard.h"
#include "console/screen.h"

#include <string>
#include <string_view>

// The one layer through which the program touches the screen and the keyboard. Drawing goes to
// the screen model; the display is shown the model only when the program is about to wait.
class Console {
public:
    Console(Display& display, Keyboard& keyboard) : display_(display), keyboard_(keyboard) {}

    void selectTextMode() {}
    void clearScreen() { screen_.clearScreen(); }
    void placeCursor(int row, int column) { screen_.placeCursor(row, column); }
    void placeCursor(int row, int column, bool shown) { screen_.placeCursor(row, column, shown); }
    void setColours(int foreground, int background) { screen_.setColours(foreground, background); }
    void write(std::string_view text, bool lineEnd = false) { screen_.write(text, lineEnd); }
    void writeLine(std::string_view text) { screen_.write(text, true); }
    // Places the print position, then writes the text followed by a line end.
    void writeLineAt(int row, int column, std::string_view text)
    {
        screen_.placeCursor(row, column);
        screen_.write(text, true);
    }
    void endLine() { screen_.endLine(); }
    void moveToColumn(int column) { screen_.moveToColumn(column); }
    int readCell(int row, int column) const { return screen_.readCell(row, column); }

    // A key typed ahead is taken without presenting, so fast typing never queues redraws.
    std::string pollKey() { return keyboard_.pollKey(); }
    std::string waitKey();
    void present() { display_.present(screen_); }
    void beep() { display_.beep(); }

    // Writes the prompt, reads a line with echo (typing, Backspace, Enter), then ends the line.
    std::string readLine(std::string_view prompt);
    // Writes a wide listing of the current directory from the print position.
    void listDirectory();

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

private:
    Screen screen_;
    Display& display_;
    Keyboard& keyboard_;
};
