/*
 * Asks the kernel for the terminal's size and caps rows and columns separately: 300 rows by 100
 * columns become 256 by 100, with bounded set.
 */
#include "terminal/curses_size.h"

#include <algorithm>
#include <sys/ioctl.h>

std::optional<CursesSize> cursesSizeOf(int terminalDescriptor)
{
    winsize size{};
    if (::ioctl(terminalDescriptor, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return std::nullopt;
    const int rows = std::min<int>(size.ws_row, MostCursesRows);
    const int columns = std::min<int>(size.ws_col, MostCursesColumns);
    return CursesSize{rows, columns, rows != size.ws_row || columns != size.ws_col};
}
