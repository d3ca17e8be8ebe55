#include "terminal/sequence_keys.h"

#include <charconv>
#include <optional>
#include <vector>

namespace {

constexpr int FunctionKeys = 12;

bool isFunctionKey(Key key)
{
    for (int number = 1; number <= FunctionKeys; ++number) {
        if (key == Key::function(number))
            return true;
    }
    return false;
}

// The modifier parameter of xterm's forms: 1 plus Shift 1, Alt 2, Ctrl 4, Meta 8.
enum class Modifier { None, Shift, Other };

Modifier modifierOf(int parameter)
{
    const int bits = parameter - 1;
    if (bits <= 0)
        return Modifier::None;
    return bits == 1 ? Modifier::Shift : Modifier::Other;
}

// The key held with the modifier, as the program reads it: Shift does not change a cursor or
// editing key, as on the PC; a function key with Shift, and any key with Ctrl, Alt or Meta, is no
// key the program reads.
Key keyWith(Key key, Modifier modifier)
{
    if (modifier == Modifier::None || (modifier == Modifier::Shift && !isFunctionKey(key)))
        return key;
    return {};
}

// The numbers of "1;5" (an empty number counts as absent); nothing for private forms such as
// "<0;10;7" or ones with sub-parameters.
std::optional<std::vector<int>> numbersOf(std::string_view parameters)
{
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start <= parameters.size()) {
        std::size_t end = parameters.find(';', start);
        if (end == std::string_view::npos)
            end = parameters.size();
        const std::string_view field = parameters.substr(start, end - start);
        int value = 0;
        if (!field.empty()) {
            const auto [rest, error] = std::from_chars(field.data(), field.data() + field.size(), value);
            if (error != std::errc{} || rest != field.data() + field.size())
                return std::nullopt;
        }
        numbers.push_back(value);
        start = end + 1;
    }
    return numbers;
}

Key keyOfLetter(char final)
{
    switch (final) {
    case 'A':
        return Key::Up;
    case 'B':
        return Key::Down;
    case 'C':
        return Key::Right;
    case 'D':
        return Key::Left;
    case 'H':
        return Key::Home;
    case 'F':
        return Key::End;
    case 'E':
        return Key::KeypadCentre;
    case 'P':
        return Key::F1;
    case 'Q':
        return Key::F2;
    case 'R':
        return Key::F3;
    case 'S':
        return Key::F4;
    case 'Z':
        return Key::BackTab;
    default:
        return {};
    }
}

// The VT220 forms. Its F13-F20 (25~ to 34~), which rxvt and the Linux console send for Shift+F3
// to Shift+F10, are no key the program reads.
Key keyOfTildeNumber(int number)
{
    switch (number) {
    case 1:
    case 7:
        return Key::Home;
    case 2:
        return Key::Insert;
    case 3:
        return Key::Delete;
    case 4:
    case 8:
        return Key::End;
    case 5:
        return Key::PageUp;
    case 6:
        return Key::PageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return Key::function(number - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
        return Key::function(number - 11);
    case 23:
    case 24:
        return Key::function(number - 12);
    default:
        return {};
    }
}

// rxvt's Shift+cursor keys, ESC [ a to ESC [ d. Its Ctrl+cursor keys, ESC O a to ESC O d, are no
// key the program reads.
Key keyOfRxvtShiftedLetter(char final)
{
    switch (final) {
    case 'a':
        return Key::Up;
    case 'b':
        return Key::Down;
    case 'c':
        return Key::Right;
    case 'd':
        return Key::Left;
    default:
        return {};
    }
}

Key keyOfTildeForm(const std::vector<int>& numbers, char final)
{
    // The marks of a bracketed paste.
    constexpr int PasteStartNumber = 200;
    constexpr int PasteEndNumber = 201;
    if (final == '~' && numbers.size() == 1 && numbers[0] == PasteStartNumber)
        return Key::PasteStart;
    if (final == '~' && numbers.size() == 1 && numbers[0] == PasteEndNumber)
        return Key::PasteEnd;
    const Key key = keyOfTildeNumber(numbers[0]);
    if (final == '~')
        return keyWith(key, numbers.size() > 1 ? modifierOf(numbers[1]) : Modifier::None);
    if (numbers.size() > 1)
        return {};
    // rxvt marks the modifier with the final byte instead of a parameter: '$' Shift, '^' Ctrl,
    // '@' Ctrl+Shift.
    return keyWith(key, final == '$' ? Modifier::Shift : Modifier::Other);
}

struct KeypadCharacter {
    char final;
    char character;
};

constexpr KeypadCharacter KeypadCharacters[] = {
    {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'}, {'u', '5'}, {'v', '6'}, {'w', '7'}, {'x', '8'},
    {'y', '9'}, {'n', '.'}, {'k', '+'}, {'m', '-'}, {'j', '*'}, {'o', '/'}, {'X', '='}, {'l', ','},
};

} // namespace

Key keyOfControlSequence(std::string_view parameters, std::string_view intermediates, char final)
{
    if (!intermediates.empty())
        return {};
    const auto numbers = numbersOf(parameters);
    if (!numbers)
        return {};
    if (final == '~' || final == '$' || final == '^' || final == '@')
        return keyOfTildeForm(*numbers, final);
    if (parameters.empty()) {
        if (const Key key = keyOfRxvtShiftedLetter(final); !key.isNone())
            return key;
    }
    const Key key = keyOfLetter(final);
    // "A" or "1;5A"; a first number other than 1 is no key form.
    if (numbers->size() == 1 && (*numbers)[0] <= 1)
        return key;
    // Shift+Tab is one key, whatever else is sent with it.
    if (numbers->size() == 2 && (*numbers)[0] == 1)
        return final == 'Z' ? key : keyWith(key, modifierOf((*numbers)[1]));
    return {};
}

Key keyOfSingleShift(std::string_view parameters, char final)
{
    const auto numbers = numbersOf(parameters);
    if (!numbers || numbers->size() > 2)
        return {};
    if (final == 'M')
        return parameters.empty() ? Key::Enter : Key{};
    for (const KeypadCharacter& keypad : KeypadCharacters) {
        if (keypad.final == final)
            return parameters.empty() ? Key::character(static_cast<unsigned char>(keypad.character)) : Key{};
    }
    if (final == 'Z')
        return {};
    return keyWith(keyOfLetter(final), modifierOf(numbers->back()));
}

Key keyOfLinuxFunctionKey(char letter)
{
    if (letter < 'A' || letter > 'E')
        return {};
    return Key::function(letter - 'A' + 1);
}
