// Fuzzes the reading of CONFIG.DAT on arbitrary bytes: the read always ends, nothing escapes
// but a Failure, and only colours a screen can show are taken.

#include "failure/failure.h"
#include "formats/colour_settings_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

bool isShownColour(float setting, float highest)
{
    return setting >= 0 && setting <= highest && std::floor(setting) == setting;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    ColourSettings colours;
    try {
        readColourSettings(file, colours);
    } catch (const Failure&) {
        // A short file or an unreadable number: what was read before it stands.
    }
    if (!isShownColour(colours.normal, 15) || !isShownColour(colours.highlight, 15) ||
        !isShownColour(colours.screen, 7))
        std::abort();
    return 0;
}
