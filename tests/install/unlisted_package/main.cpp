/*
 * Exits with 0 when the linked ncurses reports a version string.
 */
#include <ncurses.h>

int main()
{
    return curses_version() == nullptr ? 1 : 0;
}
