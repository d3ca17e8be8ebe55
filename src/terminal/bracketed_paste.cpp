#include "terminal/bracketed_paste.h"

#include <curses.h>
#include <term.h>

std::string bracketedPasteString(bool on)
{
    const char* capability = tigetstr(on ? "BE" : "BD");
    // (char*)-1 is how tigetstr marks a name that is no string capability.
    if (capability == nullptr || capability == reinterpret_cast<char*>(-1)) // NOLINT(performance-no-int-to-ptr)
        return on ? "\x1b[?2004h" : "\x1b[?2004l";
    return capability;
}

void switchBracketedPaste(std::FILE* output, bool on)
{
    std::fputs(bracketedPasteString(on).c_str(), output);
    std::fflush(output);
}
