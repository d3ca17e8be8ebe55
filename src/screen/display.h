#pragma once

class Screen;

// Shows the screen model somewhere: the real terminal, or nowhere at all in tests.
class Display {
public:
    virtual ~Display() = default;
    virtual void present(const Screen& screen) = 0;
    virtual void beep() = 0;
    // The colours most text is drawn in, which a display may make the cheapest to show.
    virtual void useNormalColours(int foreground, int background) = 0;
};
