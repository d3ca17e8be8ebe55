#pragma once

#include <cstdint>
#include <iosfwd>

// One key as the program reads it: no key; a key with a code page 437 character code, Enter,
// Backspace, Esc, Tab and the Ctrl+letter codes among them; or a key without one (a cursor or
// editing key, a function key).
class Key {
public:
    constexpr Key() = default; // no key

    static constexpr Key character(unsigned char code) { return {Kind::Character, code}; }
    // Ctrl held with a letter: its control code, as Key::control('Z') for code 26.
    static constexpr Key control(char letter) { return character(static_cast<unsigned char>(letter - '@')); }
    // F1 to F12.
    static constexpr Key function(int number)
    {
        return named(static_cast<Name>(static_cast<int>(Name::F1) + number - 1));
    }

    constexpr bool isNone() const { return kind_ == Kind::None; }
    // A character key; code() is then its character code.
    constexpr bool isCharacter() const { return kind_ == Kind::Character; }
    constexpr unsigned char code() const { return code_; }

    friend constexpr bool operator==(const Key&, const Key&) = default;
    // For GoogleTest: "Enter", "'7'", "Ctrl+Z", "Right", "F1".
    friend void PrintTo(const Key& key, std::ostream* out);

    static const Key Enter;
    static const Key Backspace;
    static const Key Esc;
    static const Key Tab;
    // A typed character the code page lacks ("€"): code 0, which no field allows (so the field
    // editor beeps) and no question or menu answers to.
    static const Key Unrepresentable;

    static const Key Up;
    static const Key Down;
    static const Key Left;
    static const Key Right;
    static const Key Home;
    static const Key End;
    static const Key PageUp;
    static const Key PageDown;
    static const Key Insert;
    static const Key Delete;
    static const Key KeypadCentre; // 5 on the keypad with Num Lock off
    static const Key BackTab;      // Shift+Tab
    // Where a paste starts and ends, on a terminal that marks pastes.
    static const Key PasteStart;
    static const Key PasteEnd;
    static const Key F1;
    static const Key F2;
    static const Key F3;
    static const Key F4;
    static const Key F5;
    static const Key F6;
    static const Key F7;
    static const Key F8;
    static const Key F9;
    static const Key F10;
    static const Key F11;
    static const Key F12;

private:
    enum class Kind : std::uint8_t { None, Character, Named };
    enum class Name : std::uint8_t {
        Up,
        Down,
        Left,
        Right,
        Home,
        End,
        PageUp,
        PageDown,
        Insert,
        Delete,
        KeypadCentre,
        BackTab,
        PasteStart,
        PasteEnd,
        F1, // F2 to F12 follow
    };

    constexpr Key(Kind kind, unsigned char code) : kind_(kind), code_(code) {}
    static constexpr Key named(Name name) { return {Kind::Named, static_cast<unsigned char>(name)}; }

    Kind kind_ = Kind::None;
    unsigned char code_ = 0; // the character code, or the Name
};

inline constexpr Key Key::Enter = Key::character('\r');
inline constexpr Key Key::Backspace = Key::character('\b');
inline constexpr Key Key::Esc = Key::character('\x1b');
inline constexpr Key Key::Tab = Key::character('\t');
inline constexpr Key Key::Unrepresentable = Key::character(0);

inline constexpr Key Key::Up = Key::named(Name::Up);
inline constexpr Key Key::Down = Key::named(Name::Down);
inline constexpr Key Key::Left = Key::named(Name::Left);
inline constexpr Key Key::Right = Key::named(Name::Right);
inline constexpr Key Key::Home = Key::named(Name::Home);
inline constexpr Key Key::End = Key::named(Name::End);
inline constexpr Key Key::PageUp = Key::named(Name::PageUp);
inline constexpr Key Key::PageDown = Key::named(Name::PageDown);
inline constexpr Key Key::Insert = Key::named(Name::Insert);
inline constexpr Key Key::Delete = Key::named(Name::Delete);
inline constexpr Key Key::KeypadCentre = Key::named(Name::KeypadCentre);
inline constexpr Key Key::BackTab = Key::named(Name::BackTab);
inline constexpr Key Key::PasteStart = Key::named(Name::PasteStart);
inline constexpr Key Key::PasteEnd = Key::named(Name::PasteEnd);
inline constexpr Key Key::F1 = Key::function(1);
inline constexpr Key Key::F2 = Key::function(2);
inline constexpr Key Key::F3 = Key::function(3);
inline constexpr Key Key::F4 = Key::function(4);
inline constexpr Key Key::F5 = Key::function(5);
inline constexpr Key Key::F6 = Key::function(6);
inline constexpr Key Key::F7 = Key::function(7);
inline constexpr Key Key::F8 = Key::function(8);
inline constexpr Key Key::F9 = Key::function(9);
inline constexpr Key Key::F10 = Key::function(10);
inline constexpr Key Key::F11 = Key::function(11);
inline constexpr Key Key::F12 = Key::function(12);
