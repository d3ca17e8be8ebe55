/*
 * Reads and writes the three colour settings as delimited number fields; reader and writer must
 * keep the same order, since a field is known only by its position.
 */
#include "formats/colour_settings_file.h"

#include "failure/failure.h"
#include "formats/delimited_line.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

bool isUsableColour(double value, double highest)
{
    return value >= 0 && value <= highest && std::floor(value) == value;
}

} // namespace

void readColourSettings(std::istream& in, ColourSettings& colours)
{
    struct Setting {
        float ColourSettings::*field;
        double highest;
    };
    constexpr Setting Settings[] = {{&ColourSettings::normal, 15},
                                    {&ColourSettings::highlight, 15},
                                    {&ColourSettings::screen, 7}};
    for (const Setting& setting : Settings) {
        const std::optional<double> value = readNumberFieldIfAny(in, Precision::Single);
        // A value that fails here has still been taken from the stream, so the next setting reads
        // its own field: 3, 16, 7 sets normal and screen and leaves highlight alone.
        if (value && isUsableColour(*value, setting.highest))
            colours.*setting.field = static_cast<float>(*value);
    }
}

void writeColourSettings(FileChannel& channel, const ColourSettings& colours)
{
    for (const float setting : {colours.normal, colours.highlight, colours.screen})
        channel.write(writeDelimitedLine({setting}));
}
