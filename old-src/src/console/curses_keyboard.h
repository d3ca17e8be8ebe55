#pragma once

#include "console/keyboard.h"

#include <deque>
#include <string>

class CursesDisplay;
class SessionSignals;

// The keys of the curses terminal that is current. Waiting blocks in poll() on the terminal
// and on the wake-up pipe of the signal handlers; a resize shows the screen again and the wait
// goes on; an ending signal or a terminal that went away throws SessionEnded.
class CursesKeyboard : public Keyboard {
public:
    CursesKeyboard(int terminalDescriptor, SessionSignals& signals, CursesDisplay& display);

    std::string pollKey() override;
    std::string waitKey() override;

private:
    void awaitActivity(int timeoutMilliseconds);
    void answerSignals();
    void followTerminalSize();
    void readAvailableKeys();
    bool terminalAtEnd() const;
    std::string takeKey();

    int terminal_;
    SessionSignals& signals_;
    CursesDisplay& display_;
    std::deque<std::string> keys_;
};
