/*
 * Reads string capabilities of the current curses terminal through tigetstr, so curses must have
 * loaded the terminal's description first. Absent and cancelled capabilities both become nullopt,
 * and the other functions build on that: one sends smkx without its padding, the other pairs each
 * usable key sequence with its Key for the decoder.
 */
#include "terminal/described_keys.h"

#include <curses.h>
#include <string>
#include <term.h>

namespace {

struct Capability {
    const char* name;
    Key key;
};

constexpr Capability KeyCapabilities[] = {
    {"kich1", Key::Insert}, {"kdch1", Key::Delete}, {"kbs", Key::Backspace}, {"kcub1", Key::Left},
    {"kcuf1", Key::Right},  {"kcuu1", Key::Up},     {"kcud1", Key::Down},    {"khome", Key::Home},
    {"kend", Key::End},     {"kpp", Key::PageUp},   {"knp", Key::PageDown},  {"kf1", Key::F1},
    {"kf2", Key::F2},       {"kf3", Key::F3},       {"kf4", Key::F4},        {"kf5", Key::F5},
    {"kf6", Key::F6},       {"kf7", Key::F7},       {"kf8", Key::F8},        {"kf9", Key::F9},
    {"kf10", Key::F10},     {"kf11", Key::F11},     {"kf12", Key::F12},
};

constexpr char Escape = '\x1b';

} // namespace

// The view points at text that curses owns; describedKeys copies it into a string.
std::optional<std::string_view> descriptionString(const char* capability)
{
    const char* text = tigetstr(capability);
    // (char*)-1 is how tigetstr marks a cancelled capability.
    if (text == nullptr || text == reinterpret_cast<char*>(-1)) // NOLINT(performance-no-int-to-ptr)
        return std::nullopt;
    return text;
}

std::string withoutPadding(std::string_view capability)
{
    std::string text;
    while (!capability.empty()) {
        const std::size_t padding = capability.find("$<");
        // With no "$<" left, padding is npos, this search fails too and the rest is copied whole;
        // an unclosed "$<" also stays as text. "ab$<5>c" gives "abc".
        const std::size_t end = capability.find('>', padding);
        if (end == std::string_view::npos) {
            text += capability;
            break;
        }
        text += capability.substr(0, padding);
        capability.remove_prefix(end + 1);
    }
    return text;
}

void startKeypadTransmit(std::FILE* output)
{
    if (const std::optional<std::string_view> transmit = descriptionString("smkx")) {
        std::fputs(withoutPadding(*transmit).c_str(), output);
        std::fflush(output);
    }
}

std::vector<DescribedKey> describedKeys()
{
    std::vector<DescribedKey> keys;
    for (const Capability& capability : KeyCapabilities) {
        const std::optional<std::string_view> sequence = descriptionString(capability.name);
        // A lone Esc is left out too: the decoder compares only Esc with at least one byte after
        // it.
        if (sequence && sequence->size() > 1 && sequence->front() == Escape)
            keys.push_back({std::string(*sequence), capability.key});
    }
    return keys;
}
