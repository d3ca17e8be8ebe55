#include "terminal/sequence_keys.h"

#include "screen/keyboard.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace {

// The scan codes of one key alone and with Shift, Ctrl or Alt held, as the PC BIOS gives them.
struct ModifiedCodes {
    int plain;
    int shift;
    int ctrl;
    int alt;
};

// clang-format off
constexpr ModifiedCodes Up{72, 72, 141, 152};
constexpr ModifiedCodes Down{80, 80, 145, 160};
constexpr ModifiedCodes Left{75, 75, 115, 155};
constexpr ModifiedCodes Right{77, 77, 116, 157};
constexpr ModifiedCodes Home{71, 71, 119, 151};
constexpr ModifiedCodes End{79, 79, 117, 159};
constexpr ModifiedCodes PageUp{73, 73, 132, 153};
constexpr ModifiedCodes PageDown{81, 81, 118, 161};
constexpr ModifiedCodes Insert{82, 82, 146, 162};
constexpr ModifiedCodes Delete{83, 83, 147, 163};
constexpr ModifiedCodes KeypadCentre{76, 76, 143, 76};
constexpr ModifiedCodes BackTab{15, 15, 15, 15};
// clang-format on

constexpr ModifiedCodes EditingKeys[] = {Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete};

constexpr ModifiedCodes functionKey(int number)
{
    if (number <= 10)
        return {58 + number, 83 + number, 93 + number, 103 + number};
    return {122 + number, 124 + number, 126 + number, 128 + number};
}

constexpr ModifiedCodes shiftedFunctionKey(int number)
{
    const ModifiedCodes codes = functionKey(number);
    return {codes.shift, codes.shift, codes.ctrl, codes.alt};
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

std::string keyText(const ModifiedCodes& codes, Modifier modifier)
{
    switch (modifier) {
    case Modifier::Shift:
        return keys::extended(codes.shift);
    case Modifier::Ctrl:
        return keys::extended(codes.ctrl);
    case Modifier::Alt:
        return keys::extended(codes.alt);
    case Modifier::None:
        break;
    }
    return keys::extended(codes.plain);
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

std::optional<ModifiedCodes> codesOfLetter(char final)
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

std::optional<ModifiedCodes> codesOfTildeNumber(int number)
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
std::optional<ModifiedCodes> codesOfRxvtLetter(char final)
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

std::string keyOfTildeForm(const std::vector<int>& numbers, char final)
{
    const auto codes = codesOfTildeNumber(numbers[0]);
    if (!codes)
        return {};
    if (final == '~')
        return keyText(*codes, numbers.size() > 1 ? modifierOf(numbers[1]) : Modifier::None);
    if (numbers.size() > 1)
        return {};
    // rxvt marks the modifier with the final byte instead of a parameter.
    if (final == '$')
        return keyText(*codes, Modifier::Shift);
    return keyText(*codes, Modifier::Ctrl); // '^' Ctrl, '@' Ctrl+Shift
}

struct KeypadCharacter {
    char final;
    char character;
};

constexpr KeypadCharacter KeypadCharacters[] = {
    {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'}, {'u', '5'}, {'v', '6'}, {'w', '7'}, {'x', '8'},
    {'y', '9'}, {'n', '.'}, {'k', '+'}, {'m', '-'}, {'j', '*'}, {'o', '/'}, {'X', '='}, {'l', ','},
};

struct AltCode {
    char character;
    char shifted;
    int scanCode;
};

// The US layout: the Alt scan code of each key, whether Shift was held or not.
constexpr AltCode AltCodes[] = {
    {'q', 'Q', 16},      {'w', 'W', 17},   {'e', 'E', 18},    {'r', 'R', 19},   {'t', 'T', 20},  {'y', 'Y', 21},
    {'u', 'U', 22},      {'i', 'I', 23},   {'o', 'O', 24},    {'p', 'P', 25},   {'[', '{', 26},  {']', '}', 27},
    {'a', 'A', 30},      {'s', 'S', 31},   {'d', 'D', 32},    {'f', 'F', 33},   {'g', 'G', 34},  {'h', 'H', 35},
    {'j', 'J', 36},      {'k', 'K', 37},   {'l', 'L', 38},    {';', ':', 39},   {'\'', '"', 40}, {'`', '~', 41},
    {'\\', '|', 43},     {'z', 'Z', 44},   {'x', 'X', 45},    {'c', 'C', 46},   {'v', 'V', 47},  {'b', 'B', 48},
    {'n', 'N', 49},      {'m', 'M', 50},   {',', '<', 51},    {'.', '>', 52},   {'/', '?', 53},  {' ', ' ', 57},
    {'1', '!', 120},     {'2', '@', 121},  {'3', '#', 122},   {'4', '$', 123},  {'5', '%', 124}, {'6', '^', 125},
    {'7', '&', 126},     {'8', '*', 127},  {'9', '(', 128},   {'0', ')', 129},  {'-', '_', 130}, {'=', '+', 131},
    {'\x1b', '\x1b', 1}, {'\b', '\b', 14}, {'\t', '\t', 165}, {'\r', '\r', 28},
};

} // namespace

std::string keyOfControlSequence(std::string_view parameters, std::string_view intermediates, char final)
{
    if (!intermediates.empty())
        return {};
    const auto numbers = numbersOf(parameters);
    if (!numbers)
        return {};
    if (final == '~' || final == '$' || final == '^' || final == '@')
        return keyOfTildeForm(*numbers, final);
    if (const auto codes = codesOfRxvtLetter(final); codes && parameters.empty())
        return keyText(*codes, Modifier::Shift);
    const auto codes = codesOfLetter(final);
    if (!codes)
        return {};
    // "A" or "1;5A"; a first number other than 1 is no key form.
    if (numbers->size() == 1 && (*numbers)[0] <= 1)
        return keyText(*codes, final == 'Z' ? Modifier::Shift : Modifier::None);
    if (numbers->size() == 2 && (*numbers)[0] == 1)
        return keyText(*codes, modifierOf((*numbers)[1]));
    return {};
}

std::string keyOfSingleShift(std::string_view parameters, char final)
{
    const auto numbers = numbersOf(parameters);
    if (!numbers || numbers->size() > 2)
        return {};
    const Modifier modifier = modifierOf(numbers->back());
    if (const auto codes = codesOfRxvtLetter(final); codes && parameters.empty())
        return keyText(*codes, Modifier::Ctrl);
    if (final == 'M')
        return parameters.empty() ? std::string(keys::Enter) : std::string{};
    for (const KeypadCharacter& keypad : KeypadCharacters) {
        if (keypad.final == final)
            return parameters.empty() ? std::string(1, keypad.character) : std::string{};
    }
    if (const auto codes = codesOfLetter(final); codes && final != 'Z')
        return keyText(*codes, modifier);
    return {};
}

std::string keyOfLinuxFunctionKey(char letter)
{
    if (letter < 'A' || letter > 'E')
        return {};
    return keys::extended(functionKey(letter - 'A' + 1).plain);
}

std::string keyWithAlt(std::string_view key)
{
    if (keys::isExtended(key)) {
        const int plain = static_cast<unsigned char>(key[1]);
        for (const ModifiedCodes& codes : EditingKeys) {
            if (codes.plain == plain)
                return keys::extended(codes.alt);
        }
        for (int number = 1; number <= 12; ++number) {
            if (functionKey(number).plain == plain)
                return keys::extended(functionKey(number).alt);
        }
        return {};
    }
    if (key.size() != 1)
        return {};
    for (const AltCode& code : AltCodes) {
        if (key[0] == code.character || key[0] == code.shifted)
            return keys::extended(code.scanCode);
    }
    return {};
}
