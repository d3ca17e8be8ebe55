#pragma once

#include "console/console.h"
#include "console/display.h"
#include "console/scripted_keyboard.h"
#include "shell/app_context.h"

#include <filesystem>
#include <string>

// A display that shows nothing and counts what it was asked to do.
class RecordingDisplay : public Display {
public:
    void present(const Screen&) override { ++presents; }
    void beep() override { ++beeps; }
    int presents = 0;
    int beeps = 0;
};

// The console of the unit tests: the screen model, a scripted keyboard and no terminal.
struct HeadlessConsole {
    ScriptedKeyboard keyboard;
    RecordingDisplay display;
    Console console{display, keyboard};
};

// A whole program context on the headless console.
struct HeadlessApp : HeadlessConsole {
    AppContext context{console};
    Workspace& workspace() { return context.workspace; }
    ItemTable& items() { return context.workspace.items; }
};

// The characters of a screen row from a column, as text.
std::string screenText(const Screen& screen, int row, int column, int length);
// The whole row with trailing blanks removed.
std::string trimmedRow(const Screen& screen, int row);

// Makes a fresh temporary directory the current directory for the life of the object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

std::string readFileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);
