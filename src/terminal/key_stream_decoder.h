#pragma once

#include "screen/key.h"

#include <cstddef>
#include <cwchar>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The key of a typed character: Enter, Backspace, Esc, Tab and the Ctrl+letter codes as the PC
// delivers them, a printable character as its code page 437 code, Key::Unrepresentable for a
// character beyond ASCII that the code page lacks; no key for any other character.
Key keyOfCharacter(char32_t character);

// A key the terminal's description names, by the bytes the terminal sends for it.
struct DescribedKey {
    std::string sequence; // Esc and what follows
    Key key;
};

// Turns the bytes a terminal sends into the program's keys, whatever its description lists; the
// sequences it does list are read as its keys first. Escape sequences are read whole: control
// sequences (ESC [), single shifts (ESC O), the legacy mouse report (ESC [ M and three bytes) and
// the OSC, DCS, APC, PM and SOS strings up to their terminator. A known sequence becomes one key;
// any other is dropped whole, never handed on as loose characters. Esc followed at once by a key
// is that key with Alt, which the program does not read: both are dropped. Characters come in the
// locale's encoding and become code page 437 character keys; a byte or character that cannot be
// read, or that the code page lacks, is Key::Unrepresentable, which no field takes. A combining
// mark after a letter still waiting in the keys makes it the code page's letter with that mark
// (e and U+0301 are é) where the code page has one; elsewhere the mark is a character it lacks.
//
// The decoder cannot tell a lone Esc from the start of a sequence: while holdsPartialKey() is
// true the caller waits for more bytes a short time and calls endOfInput() if none came.
class KeyStreamDecoder {
public:
    enum class Encoding {
        Utf8,   // characters as UTF-8
        Locale, // characters in the locale's character set, as the C library reads it
    };

    explicit KeyStreamDecoder(Encoding encoding, std::vector<DescribedKey> describedKeys = {})
        : encoding_(encoding), describedKeys_(std::move(describedKeys))
    {
    }

    // Decodes the bytes; every key completed is appended to keys.
    void feed(std::string_view bytes, std::deque<Key>& keys);
    // The bytes so far end inside a key: a lone Esc, a sequence or a character not complete yet.
    bool holdsPartialKey() const { return state_ != State::Ground; }
    // No more bytes came in time: a lone Esc is Esc, anything longer is dropped.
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
        LocaleCharacter,
    };

    void take(unsigned char byte, std::deque<Key>& keys);
    void takeInGround(unsigned char byte, std::deque<Key>& keys);
    void takeAfterEscape(unsigned char byte, std::deque<Key>& keys);
    void takeInControlSequence(unsigned char byte, std::deque<Key>& keys);
    void takeInSingleShift(unsigned char byte, std::deque<Key>& keys);
    void takeInControlString(unsigned char byte);
    void takeInUtf8Character(unsigned char byte, std::deque<Key>& keys);
    void takeInLocaleCharacter(unsigned char byte, std::deque<Key>& keys);
    void startSequence(State state);
    void collect(std::string& into, unsigned char byte);
    bool deliver(Key key, std::deque<Key>& keys); // whether the key was added
    void deliverCharacter(char32_t character, std::deque<Key>& keys);
    void drop();
    void refuse(std::deque<Key>& keys);
    bool deliverDescribedKey(std::initializer_list<std::string_view> sequence, std::deque<Key>& keys);

    Encoding encoding_;
    std::vector<DescribedKey> describedKeys_;
    State state_ = State::Ground;
    bool alt_ = false;              // an Esc came just before the key being read: it is dropped
    std::size_t sequenceBytes_ = 0; // of a control sequence, after its introducer
    std::string parameters_;
    std::string intermediates_;
    bool tooLong_ = false;
    int bytesLeft_ = 0; // of the mouse report or the UTF-8 character
    char32_t codePoint_ = 0;
    char32_t smallestCodePoint_ = 0; // below it the UTF-8 form was not the shortest
    std::mbstate_t localeState_{};   // of the character in the locale's set being read
    char32_t lastCharacter_ = 0;     // of the key added last, if a character; a mark may join it
};
