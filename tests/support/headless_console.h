#pragma once

#include "screen/console.h"
#include "screen/scripted_keyboard.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A display that shows nothing and counts what it was asked to do.
class RecordingDisplay : public Display {
public:
    void present(const Screen&) override { ++presents; }
    void beep() override { ++beeps; }
    void useNormalColours(int foreground, int background) override { normalColours = {foreground, background}; }
    void useTerminalColours(std::optional<int> boldForeground) override { terminalColoursBold = boldForeground; }
    int presents = 0;
    int beeps = 0;
    std::pair<int, int> normalColours{7, 0};
    std::optional<int> terminalColoursBold; // set while the terminal's own colours are in use
};

// A scripted keyboard that keeps a copy of the screen as it stood whenever it handed out a key.
class WatchingKeyboard : public ScriptedKeyboard {
public:
    void watch(const Screen& screen) { screen_ = &screen; }

    Key pollKey() override;

    // The screen as it stood when the key of that number (counted from 0) was taken.
    const Screen& screenAt(std::size_t key) const { return seen_.at(key); }
    std::size_t keysTaken() const { return seen_.size(); }

private:
    const Screen* screen_ = nullptr;
    std::vector<Screen> seen_;
};

// The console of the unit tests: the screen model, a scripted keyboard and no terminal.
struct HeadlessConsole {
    explicit HeadlessConsole(NameSpelling fileNames = NameSpelling::Bytes) : console(display, keyboard, fileNames) {}
    ScriptedKeyboard keyboard;
    RecordingDisplay display;
    Console console;
};

// The characters of a screen row from a column, as text.
std::string screenText(const Screen& screen, int row, int column, int length);
// The whole row with trailing blanks removed.
std::string trimmedRow(const Screen& screen, int row);
