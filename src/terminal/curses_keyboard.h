#pragma once

#include "screen/console.h"
#include "terminal/key_stream_decoder.h"

#include <chrono>
#include <deque>
#include <functional>

class CursesDisplay;
class JobControl;
class SessionSignals;

// The keys of the curses terminal that is current, read as bytes from the terminal and decoded
// by the decoder given (the program's own forms and the description's keys). Waiting blocks in
// poll() on the terminal and on the wake-up pipes of the signal handlers; a resize shows the
// screen again and the wait goes on; Ctrl-Z or SIGTSTP suspends the program and shows the same
// screen again on its return; an ending signal or a terminal that went away throws SessionEnded.
// While the terminal is too small for the screen, every other key is beeped and dropped.
// A lone Esc is told from a sequence by waiting escapeDelay for the rest. Once a few thousand
// keys wait, the terminal is not read until they are taken, so that a paste costs no memory.
class CursesKeyboard : public Keyboard {
public:
    struct Links {
        int terminalDescriptor;
        SessionSignals& signals;
        JobControl& jobControl;
        CursesDisplay& display;
        std::function<void()> giveTerminalBack;  // before the program stops
        std::function<void()> takeTerminalAgain; // once it goes on and curses has resumed
    };

    CursesKeyboard(Links links, KeyStreamDecoder decoder, std::chrono::milliseconds escapeDelay);

    Key pollKey() override;
    Key waitKey() override;
    void dropTypedAhead() override;

private:
    using Clock = std::chrono::steady_clock;

    void awaitActivity(int timeoutMilliseconds);
    void answerSignals();
    void followTerminalSize();
    void suspend();
    void readAvailableBytes();
    void endHeldKeyWhenDue();
    int millisecondsUntilHeldKeyIsDue() const;
    bool queueFull() const;
    Key takeKey();

    Links links_;
    KeyStreamDecoder decoder_;
    std::chrono::milliseconds escapeDelay_;
    Clock::time_point lastByteTime_{};
    bool severalInLastRead_ = false; // the last read brought more than one key
    std::deque<Key> keys_;
};
