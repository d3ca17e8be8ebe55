#include "terminal/curses_screen.h"

#include <curses.h>

void EndCursesScreen::operator()(SCREEN* made) const noexcept
{
    // endwin ends the screen that is current.
    set_term(made);
    endwin();
    delscreen(made);
}

CursesScreen newCursesScreen(const char* type, std::FILE* output, std::FILE* input)
{
    return CursesScreen(newterm(type, output, input));
}
