#pragma once

#include "screen/key.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

// The key of a typed character: Enter, Backspace, Esc, Tab and the Ctrl+letter codes as the PC
// delivers them, a printable character as its code page 437 code, Key::Unrepresentable for a
// character beyond ASCII that the code page lacks; no key for any other character.
Key keyOfCharacter(char32_t character);

// Turns the bytes a terminal sends into the program's keys, whatever its description
// lists. Escape sequences are read whole: control sequences (ESC [), single shifts (ESC O), the
// legacy mouse report (ESC [ M and three bytes) and the OSC, DCS, APC, PM and SOS strings up to
// their terminator. A known sequence becomes one key; any other is dropped whole, never handed
// on as loose characters. Esc followed at once by a key is that key with Alt. Characters come
// in the locale's encoding and become code page 437 character keys.
//
// The decoder cannot tell a lone Esc from the start of a sequence: while holdsPartialKey() is
// true the caller waits for more bytes a short time and calls endOfInput() if none came.
class KeyStreamDecoder {
public:
    enum class Encoding {
        Utf8,       // characters as UTF-8
        SingleByte, // each byte one character of the locale's character set
    };

    explicit KeyStreamDecoder(Encoding encoding) : encoding_(encoding) {}

    // Decodes the bytes; every key completed is appended to keys.
    void feed(std::string_view bytes, std::deque<Key>& keys);
    // The bytes so far end inside a key: a lone Esc, a sequence or a character not complete yet.
    bool holdsPartialKey() const { return state_ != State::Ground; }
    // No more bytes came in time: a lone Esc is Esc, Esc and a sequence's first byte is that
    // byte with Alt, anything longer is dropped.
    void endOfInput(std::deque<Key>& keys);

private:
    enum class State {
        Ground,
        Escape,
        ControlSequence,
        LinuxFunctionKey,
        MouseReport,
        SingleShift,
        ControlString,
        ControlStringEscape,
        Utf8Character,
    };

    void take(unsigned char byte, std::deque<Key>& keys);
    void takeInGround(unsigned char byte, std::deque<Key>& keys);
    void takeAfterEscape(unsigned char byte, std::deque<Key>& keys);
    void takeInControlSequence(unsigned char byte, std::deque<Key>& keys);
    void takeInSingleShift(unsigned char byte, std::deque<Key>& keys);
    void takeInControlString(unsigned char byte);
    void takeInUtf8Character(unsigned char byte, std::deque<Key>& keys);
    void startSequence(State state, unsigned char introducer);
    void collect(std::string& into, unsigned char byte);
    void deliver(Key key, std::deque<Key>& keys);
    void deliverCharacter(char32_t character, std::deque<Key>& keys);
    void drop();

    Encoding encoding_;
    State state_ = State::Ground;
    bool alt_ = false; // an Esc came just before the key being read
    unsigned char introducer_ = 0;
    std::size_t sequenceBytes_ = 0; // bytes after the introducer
    std::string parameters_;
    std::string intermediates_;
    bool tooLong_ = false;
    int bytesLeft_ = 0; // of the mouse report or the UTF-8 character
    char32_t codePoint_ = 0;
    char32_t smallestCodePoint_ = 0; // below it the UTF-8 form was not the shortest
};
