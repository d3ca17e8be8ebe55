#pragma once

#include <cstdio>
#include <memory>

struct screen; // curses' SCREEN

// Ends curses on a screen made by newterm and deletes it: the terminal has again the settings
// and the normal screen curses found it with.
struct EndCursesScreen {
    void operator()(screen* made) const noexcept;
};

// A curses screen with an owner, so that whatever fails after it was made gives the terminal
// back.
using CursesScreen = std::unique_ptr<screen, EndCursesScreen>;

// Curses started by newterm on the terminal that output and input are open on, as a terminal of
// the type; no screen where newterm fails.
CursesScreen newCursesScreen(const char* type, std::FILE* output, std::FILE* input);
