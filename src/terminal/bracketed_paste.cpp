#include "terminal/bracketed_paste.h"

#include <curses.h>
#include <term.h>

void switchBracketedPaste(std::FILE* output, bool on)
{
    const char* capability = tigetstr(on ? "BE" : "BD");
    // (char*)-1 is how tigetstr marks a name that is no string capability.
    if (capability == nullptr || capability == reinterpret_cast<char*>(-1)) // NOLINT(performance-no-int-to-ptr)
        return;
    std::fputs(capability, output);
    std::fflush(output);
}
