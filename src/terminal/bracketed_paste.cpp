/*
 * Uses the common sequence only where the description gives no string, and flushes so the switch
 * does not linger in the buffer.
 */
#include "terminal/bracketed_paste.h"

#include "terminal/described_keys.h"

std::string bracketedPasteString(bool on)
{
    const char* common = on ? "\x1b[?2004h" : "\x1b[?2004l";
    return std::string(descriptionString(on ? "BE" : "BD").value_or(common));
}

void switchBracketedPaste(std::FILE* output, bool on)
{
    std::fputs(bracketedPasteString(on).c_str(), output);
    std::fflush(output);
}
