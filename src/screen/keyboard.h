#pragma once

#include <string>
#include <string_view>

// Key texts: "" for no key, one character for a key with a character code, or code 0 followed by
// the PC scan code for a key without one.
namespace keys {
inline constexpr std::string_view Enter = "\r";
inline constexpr std::string_view Backspace = "\b";
inline constexpr std::string_view Esc = "\x1b";
inline std::string extended(int scanCode)
{
    return std::string{'\0', static_cast<char>(scanCode)};
}
inline constexpr int ScanUp = 72;
inline constexpr int ScanLeft = 75;
inline constexpr int ScanRight = 77;
inline constexpr int ScanDown = 80;
inline constexpr int ScanInsert = 82;
inline constexpr int ScanDelete = 83;
inline bool isExtended(std::string_view key)
{
    return key.size() == 2 && key[0] == '\0';
}
// A typed character the PC character set lacks ("€"): a key of code 0 alone, which no field
// allows (so the field editor beeps) and no question or menu answers to.
inline constexpr std::string_view Unrepresentable{"\0", 1};
} // namespace keys

// Thrown out of a wait for a key when the session has to end: the terminal went away (SIGHUP, or
// end of file on the keyboard) or the program was asked to stop (SIGTERM, SIGINT).
struct SessionEnded {
    int signal;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual std::string pollKey() = 0; // returns at once
    virtual std::string waitKey() = 0; // blocks until a key arrives
};
