/*
 * Turns a key into text for test output, splitting on its kind: characters are named by code,
 * other keys by table or number.
 */
#include "screen/key.h"

#include <ostream>

namespace {

// Indexed by Key::Name, so the order must match the enumerators before F1.
constexpr const char* KeyNames[] = {"Up",           "Down",    "Left",       "Right",   "Home",
                                    "End",          "PageUp",  "PageDown",   "Insert",  "Delete",
                                    "KeypadCentre", "BackTab", "PasteStart", "PasteEnd"};

void printCharacter(unsigned char code, std::ostream& out)
{
    // These tests precede the Ctrl range because their codes fall inside it: Enter is 13 and would
    // otherwise print as Ctrl+M.
    if (code == Key::Enter.code())
        out << "Enter";
    else if (code == Key::Backspace.code())
        out << "Backspace";
    else if (code == Key::Esc.code())
        out << "Esc";
    else if (code == Key::Tab.code())
        out << "Tab";
    else if (code == Key::Unrepresentable.code())
        out << "Unrepresentable";
    else if (code <= Key::control('Z').code())
        out << "Ctrl+" << static_cast<char>(code + '@');
    else if (code >= ' ' && code <= '~')
        out << '\'' << static_cast<char>(code) << '\'';
    else
        out << "character " << static_cast<int>(code);
}

} // namespace

void PrintTo(const Key& key, std::ostream* out)
{
    switch (key.kind_) {
    case Key::Kind::None:
        *out << "no key";
        return;
    case Key::Kind::Character:
        printCharacter(key.code_, *out);
        return;
    case Key::Kind::Named:
        break;
    }
    const int name = key.code_;
    const int firstFunctionKey = static_cast<int>(Key::Name::F1);
    // Function keys are computed, not looked up: F1 is 14, so 25 gives 25 - 14 + 1, "F12".
    if (name >= firstFunctionKey)
        *out << 'F' << name - firstFunctionKey + 1;
    else
        *out << KeyNames[name];
}
