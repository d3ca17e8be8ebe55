#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace e2e {

// The PC's 16 colours as red, green and blue (0xRRGGBB), by PC colour number.
inline constexpr std::array<std::uint32_t, 16> PcRgb = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                        0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                        0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The PC colour's red, green and blue.
inline std::uint32_t pcRgb(int pcColour)
{
    return PcRgb.at(static_cast<std::size_t>(pcColour));
}

// The emulator's palette index of a PC colour 0-15: the PC counts its colours blue first, the
// palette red first, the bright eight after the dark eight in both. The mapping is its own
// inverse, so it also gives the PC colour of a palette index.
inline int paletteIndex(int pcColour)
{
    constexpr int AnsiOrder[] = {0, 4, 2, 6, 1, 5, 3, 7};
    return AnsiOrder[pcColour % 8] + (pcColour >= 8 ? 8 : 0);
}

} // namespace e2e
