#pragma once

#include <optional>

class Screen;

// Shows the screen model somewhere: the real terminal, or nowhere at all in tests.
class Display {
public:
    virtual ~Display() = default;
    virtual void present(const Screen& screen) = 0;
    virtual void beep() = 0;
    // The colours most text is drawn in, which a display may make the cheapest to show.
    virtual void useNormalColours(int foreground, int background) = 0;
    // For a user who asked for no colour: every cell in the terminal's own colours, those in
    // boldForeground in bold. Nothing: every cell in its colours.
    virtual void useTerminalColours(std::optional<int> boldForeground) = 0;
};
