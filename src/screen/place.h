#pragma once

#include "screen/key.h"

#include <cstdint>
#include <span>
#include <string_view>

// Where the user is: what the screen in front is called on its help screen, the keys it takes
// and whether it takes text. Every wait for a key names the place it waits at, so that the keys
// that work everywhere (help on F1, a paste) are answered for that place in one spot.

// One line of a place's table: the keys as its help screen shows them, what they do there, and,
// where one key chooses the line, the characters that choose it ("Yy"; Esc as '\x1b') or the
// named key that does (Key::Right). A line with neither tells of keys the place reads itself, as
// a field's editing keys.
struct KeyLine {
    std::string_view keys;
    std::string_view action;
    std::string_view typed = {};
    Key named = {};

    constexpr bool chosenBy(Key key) const
    {
        if (key.isCharacter())
            return typed.find(static_cast<char>(key.code())) != std::string_view::npos;
        return !named.isNone() && key == named;
    }
};

// What a paste is at a place: text typed in at a field or a prompt, or dropped whole elsewhere.
enum class Takes : std::uint8_t { Keys, Text };

struct ScreenPlace {
    std::string_view title;
    // The place's table: its help screen, and for a place answered by one key, the keys it
    // accepts and what each does (Console::choose).
    std::span<const KeyLine> keys;
    Takes takes = Takes::Keys;
    // Lines shown below the keys: what to type there, and what belongs where.
    std::span<const std::string_view> notes = {};

    // The same place with these notes.
    constexpr ScreenPlace withNotes(std::span<const std::string_view> placeNotes) const
    {
        ScreenPlace place = *this;
        place.notes = placeNotes;
        return place;
    }

    constexpr bool takesText() const { return takes == Takes::Text; }
};

// The key every place answers the same way.
inline constexpr KeyLine HelpKeyLine{"F1", "Shows the keys of this place"};

// A question answered with Y or N: its first line is the yes (Console::confirm).
inline constexpr KeyLine YesNoKeys[] = {{"Y", "Yes", "Yy"}, {"N, Esc", "No", "Nn\x1b"}};
inline constexpr ScreenPlace YesNoQuestion{"A question", YesNoKeys};
