#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Where the user is: what the screen in front is, what it is called on its help screen and the
// keys it takes. Every wait for a key names the place it waits at, so that the keys that work
// everywhere (help on F1, a paste) are answered for that place in one spot.

enum class PlaceKind : std::uint8_t {
    MainMenu,
    DateAndName,
    WorksheetPrompt,
    ItemSelector,
    TextField,
    AmountField,
    FileNamePrompt,
    ReportMenu,
    Question,
    ColourScreen,
    ErrorScreen,
};

// One line of a help screen: the keys as a user reads them, and what they do there.
struct KeyLine {
    std::string_view keys;
    std::string_view action;
};

struct ScreenPlace {
    PlaceKind kind;
    std::string_view title;
    std::span<const KeyLine> keys;
    // Lines shown below the keys: what to type there, and what belongs where.
    std::span<const std::string_view> notes = {};

    // The same place with these notes.
    constexpr ScreenPlace withNotes(std::span<const std::string_view> placeNotes) const
    {
        ScreenPlace place = *this;
        place.notes = placeNotes;
        return place;
    }

    // A field or a prompt takes a paste as typed text; every other place drops it.
    constexpr bool takesText() const
    {
        return kind == PlaceKind::DateAndName || kind == PlaceKind::ItemSelector || kind == PlaceKind::TextField ||
               kind == PlaceKind::AmountField || kind == PlaceKind::FileNamePrompt;
    }
};

// The key every place answers the same way.
inline constexpr KeyLine HelpKeyLine{"F1", "Shows the keys of this place"};

// A question answered with Y or N.
inline constexpr KeyLine YesNoKeys[] = {{"Y", "Yes"}, {"N, Esc", "No"}};
inline constexpr ScreenPlace YesNoQuestion{PlaceKind::Question, "A question", YesNoKeys};
