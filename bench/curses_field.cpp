// The second floor of the terminal figures: the smallest ncurses program with one field. It
// shows "*" once it is running, then echoes each key it reads through curses (getch, addch,
// refresh) until "\x04" arrives or the terminal goes away.
#include <curses.h>

int main()
{
    constexpr int EndOfTransmission = 4;
    if (initscr() == nullptr)
        return 1;
    raw();
    noecho();
    keypad(stdscr, TRUE);
    addch('*');
    refresh();
    for (;;) {
        const int key = getch();
        if (key == ERR || key == EndOfTransmission)
            break;
        addch(static_cast<chtype>(key));
        refresh();
    }
    endwin();
    return 0;
}
