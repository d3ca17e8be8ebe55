// Draws every character code and every colour pair through the real terminal, then shows the
// name of each key typed until "q".
//   rows 1-8    codes 0-255, 32 to a row, light grey on black
//   rows 10-17  "X" in foreground 0-15 (columns 1-16) on background 0-7 (one row each)
//   row 18      "B" in foregrounds 16-31 on black; row 19 "G" in light grey on backgrounds 8-15
//   row 24      "KEY <count>: <key name>"; the cursor is shown at row 22, column 5
#include "screen/console.h"
#include "terminal/terminal.h"

#include <clocale>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr int CodesPerRow = 32;

void drawCodes(Console& console)
{
    console.setColours(7, 0);
    for (int code = 0; code < 256; ++code) {
        if (code % CodesPerRow == 0)
            console.placeCursor(code / CodesPerRow + 1, 1);
        console.write(std::string(1, static_cast<char>(code)));
    }
}

void drawColours(Console& console)
{
    for (int background = 0; background < 8; ++background) {
        console.placeCursor(10 + background, 1);
        for (int foreground = 0; foreground < 16; ++foreground) {
            console.setColours(foreground, background);
            console.write("X");
        }
    }
    console.placeCursor(18, 1);
    for (int foreground = 16; foreground < 32; ++foreground) {
        console.setColours(foreground, 0);
        console.write("B");
    }
    console.placeCursor(19, 1);
    for (int background = 8; background < 16; ++background) {
        console.setColours(7, background);
        console.write("G");
    }
    console.setColours(7, 0);
}

void showKey(Console& console, int count, Key key)
{
    std::ostringstream name;
    PrintTo(key, &name);
    const std::string text = "KEY " + std::to_string(count) + ": " + name.str();
    console.placeCursor(24, 1);
    console.write(std::string(Screen::Columns, ' '));
    console.placeCursor(24, 1);
    console.write(text);
    console.placeCursor(22, 5, true);
}

} // namespace

int main()
{
    std::setlocale(LC_ALL, "");
    try {
        Terminal terminal;
        Console console(terminal.display(), terminal.keyboard());
        console.clearScreen();
        drawCodes(console);
        drawColours(console);
        console.placeCursor(22, 5, true);
        try {
            for (int count = 1;; ++count) {
                console.present();
                const Key key = terminal.keyboard().waitKey();
                if (key == Key::character('q'))
                    break;
                showKey(console, count, key);
            }
        } catch (const SessionEnded&) {
            return 1;
        }
        terminal.restore();
        return 0;
    } catch (const TerminalUnavailable& error) {
        std::cerr << "console_probe: " << error.what() << '\n';
        return 1;
    }
}
