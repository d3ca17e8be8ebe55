#pragma once

#include <algorithm>
#include <optional>
#include <sys/ioctl.h>

// The size curses is given for a terminal: the one the terminal reports, but at most
// MostCursesRows x MostCursesColumns. Curses keeps each size in a short and three screens of it
// in memory, so a terminal that says it is 32768 wide would crash it; the program draws at most
// its 80 x 25, centred, so a larger size only moves the screen from the middle.
struct CursesSize {
    int rowCount; // term.h takes the plain names for its capabilities
    int columnCount;
    bool bounded; // smaller than the terminal reports
};

inline constexpr int MostCursesRows = 256;
inline constexpr int MostCursesColumns = 512;

// Nothing when the terminal reports no size.
inline std::optional<CursesSize> cursesSizeOf(int terminalDescriptor)
{
    winsize size{};
    if (::ioctl(terminalDescriptor, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return std::nullopt;
    const int rows = std::min<int>(size.ws_row, MostCursesRows);
    const int columns = std::min<int>(size.ws_col, MostCursesColumns);
    return CursesSize{rows, columns, rows != size.ws_row || columns != size.ws_col};
}
