#include "terminal/sequence_keys.h"

#include <charconv>
#include <optional>
#include <vector>

namespace {

// One key alone and with Shift, Ctrl or Alt held, as the PC tells them apart: Shift does not
// change a cursor or editing key, Alt not the keypad's centre, and Shift+Tab is one key whatever
// else is held.
struct ModifiedKeys {
    Key plain;
    Key shift;
    Key ctrl;
    Key alt;
};

constexpr ModifiedKeys editingKey(Key key)
{
    return {key, key, key.withCtrl(), key.withAlt()};
}

constexpr ModifiedKeys Up = editingKey(Key::Up);
constexpr ModifiedKeys Down = editingKey(Key::Down);
constexpr ModifiedKeys Left = editingKey(Key::Left);
constexpr ModifiedKeys Right = editingKey(Key::Right);
constexpr ModifiedKeys Home = editingKey(Key::Home);
constexpr ModifiedKeys End = editingKey(Key::End);
constexpr ModifiedKeys PageUp = editingKey(Key::PageUp);
constexpr ModifiedKeys PageDown = editingKey(Key::PageDown);
constexpr ModifiedKeys Insert = editingKey(Key::Insert);
constexpr ModifiedKeys Delete = editingKey(Key::Delete);
constexpr ModifiedKeys KeypadCentre{Key::KeypadCentre, Key::KeypadCentre, Key::KeypadCentre.withCtrl(),
                                    Key::KeypadCentre};
constexpr ModifiedKeys BackTab{Key::BackTab, Key::BackTab, Key::BackTab, Key::BackTab};

constexpr ModifiedKeys EditingKeys[] = {Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete};

constexpr int FunctionKeys = 12;

constexpr ModifiedKeys functionKey(int number)
{
    const Key key = Key::function(number);
    return {key, key.withShift(), key.withCtrl(), key.withAlt()};
}

constexpr ModifiedKeys shiftedFunctionKey(int number)
{
    const ModifiedKeys keys = functionKey(number);
    return {keys.shift, keys.shift, keys.ctrl, keys.alt};
}

// The modifier parameter of xterm's forms: 1 plus Shift 1, Alt 2, Ctrl 4, Meta 8.
enum class Modifier { None, Shift, Ctrl, Alt };

Modifier modifierOf(int parameter)
{
    const int bits = parameter - 1;
    if (bits <= 0)
        return Modifier::None;
    if ((bits & 4) != 0)
        return Modifier::Ctrl;
    if ((bits & (2 | 8)) != 0)
        return Modifier::Alt;
    return Modifier::Shift;
}

Key keyWith(const ModifiedKeys& keys, Modifier modifier)
{
    switch (modifier) {
    case Modifier::Shift:
        return keys.shift;
    case Modifier::Ctrl:
        return keys.ctrl;
    case Modifier::Alt:
        return keys.alt;
    case Modifier::None:
        break;
    }
    return keys.plain;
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

std::optional<ModifiedKeys> keysOfLetter(char final)
{
    switch (final) {
    case 'A':
        return Up;
    case 'B':
        return Down;
    case 'C':
        return Right;
    case 'D':
        return Left;
    case 'H':
        return Home;
    case 'F':
        return End;
    case 'E':
        return KeypadCentre;
    case 'P':
        return functionKey(1);
    case 'Q':
        return functionKey(2);
    case 'R':
        return functionKey(3);
    case 'S':
        return functionKey(4);
    case 'Z':
        return BackTab;
    default:
        return std::nullopt;
    }
}

std::optional<ModifiedKeys> keysOfTildeNumber(int number)
{
    switch (number) {
    case 1:
    case 7:
        return Home;
    case 2:
        return Insert;
    case 3:
        return Delete;
    case 4:
    case 8:
        return End;
    case 5:
        return PageUp;
    case 6:
        return PageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return functionKey(number - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
        return functionKey(number - 11);
    case 23:
    case 24:
        return functionKey(number - 12);
    // VT220 F13-F20, which rxvt and the Linux console send for Shift+F3 to Shift+F10.
    case 25:
    case 26:
        return shiftedFunctionKey(number - 22);
    case 28:
    case 29:
        return shiftedFunctionKey(number - 23);
    case 31:
    case 32:
    case 33:
    case 34:
        return shiftedFunctionKey(number - 24);
    default:
        return std::nullopt;
    }
}

// rxvt's Shift+cursor keys, ESC [ a to ESC [ d, and Ctrl+cursor keys, ESC O a to ESC O d.
std::optional<ModifiedKeys> keysOfRxvtLetter(char final)
{
    switch (final) {
    case 'a':
        return Up;
    case 'b':
        return Down;
    case 'c':
        return Right;
    case 'd':
        return Left;
    default:
        return std::nullopt;
    }
}

Key keyOfTildeForm(const std::vector<int>& numbers, char final)
{
    const auto keys = keysOfTildeNumber(numbers[0]);
    if (!keys)
        return {};
    if (final == '~')
        return keyWith(*keys, numbers.size() > 1 ? modifierOf(numbers[1]) : Modifier::None);
    if (numbers.size() > 1)
        return {};
    // rxvt marks the modifier with the final byte instead of a parameter.
    if (final == '$')
        return keyWith(*keys, Modifier::Shift);
    return keyWith(*keys, Modifier::Ctrl); // '^' Ctrl, '@' Ctrl+Shift
}

struct KeypadCharacter {
    char final;
    char character;
};

constexpr KeypadCharacter KeypadCharacters[] = {
    {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'}, {'u', '5'}, {'v', '6'}, {'w', '7'}, {'x', '8'},
    {'y', '9'}, {'n', '.'}, {'k', '+'}, {'m', '-'}, {'j', '*'}, {'o', '/'}, {'X', '='}, {'l', ','},
};

struct AltCharacter {
    char character;
    char shifted;
};

// The US layout: the keys that give a key with Alt, as each character without and with Shift.
// Either gives the key's Alt form, which is named by the first.
constexpr AltCharacter AltCharacters[] = {
    {'q', 'Q'},       {'w', 'W'},   {'e', 'E'},   {'r', 'R'},   {'t', 'T'}, {'y', 'Y'}, {'u', 'U'},  {'i', 'I'},
    {'o', 'O'},       {'p', 'P'},   {'[', '{'},   {']', '}'},   {'a', 'A'}, {'s', 'S'}, {'d', 'D'},  {'f', 'F'},
    {'g', 'G'},       {'h', 'H'},   {'j', 'J'},   {'k', 'K'},   {'l', 'L'}, {';', ':'}, {'\'', '"'}, {'`', '~'},
    {'\\', '|'},      {'z', 'Z'},   {'x', 'X'},   {'c', 'C'},   {'v', 'V'}, {'b', 'B'}, {'n', 'N'},  {'m', 'M'},
    {',', '<'},       {'.', '>'},   {'/', '?'},   {' ', ' '},   {'1', '!'}, {'2', '@'}, {'3', '#'},  {'4', '$'},
    {'5', '%'},       {'6', '^'},   {'7', '&'},   {'8', '*'},   {'9', '('}, {'0', ')'}, {'-', '_'},  {'=', '+'},
    {'\x1b', '\x1b'}, {'\b', '\b'}, {'\t', '\t'}, {'\r', '\r'},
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
    if (const auto keys = keysOfRxvtLetter(final); keys && parameters.empty())
        return keyWith(*keys, Modifier::Shift);
    const auto keys = keysOfLetter(final);
    if (!keys)
        return {};
    // "A" or "1;5A"; a first number other than 1 is no key form.
    if (numbers->size() == 1 && (*numbers)[0] <= 1)
        return keyWith(*keys, final == 'Z' ? Modifier::Shift : Modifier::None);
    if (numbers->size() == 2 && (*numbers)[0] == 1)
        return keyWith(*keys, modifierOf((*numbers)[1]));
    return {};
}

Key keyOfSingleShift(std::string_view parameters, char final)
{
    const auto numbers = numbersOf(parameters);
    if (!numbers || numbers->size() > 2)
        return {};
    const Modifier modifier = modifierOf(numbers->back());
    if (const auto keys = keysOfRxvtLetter(final); keys && parameters.empty())
        return keyWith(*keys, Modifier::Ctrl);
    if (final == 'M')
        return parameters.empty() ? Key::Enter : Key{};
    for (const KeypadCharacter& keypad : KeypadCharacters) {
        if (keypad.final == final)
            return parameters.empty() ? Key::character(static_cast<unsigned char>(keypad.character)) : Key{};
    }
    if (const auto keys = keysOfLetter(final); keys && final != 'Z')
        return keyWith(*keys, modifier);
    return {};
}

Key keyOfLinuxFunctionKey(char letter)
{
    if (letter < 'A' || letter > 'E')
        return {};
    return Key::function(letter - 'A' + 1);
}

Key keyWithAlt(Key key)
{
    if (key.isCharacter()) {
        for (const AltCharacter& alt : AltCharacters) {
            if (key.code() == static_cast<unsigned char>(alt.character) ||
                key.code() == static_cast<unsigned char>(alt.shifted))
                return Key::character(static_cast<unsigned char>(alt.character)).withAlt();
        }
        return {};
    }
    for (const ModifiedKeys& keys : EditingKeys) {
        if (keys.plain == key)
            return keys.alt;
    }
    for (int number = 1; number <= FunctionKeys; ++number) {
        if (functionKey(number).plain == key)
            return functionKey(number).alt;
    }
    return {};
}
