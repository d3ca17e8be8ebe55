#include "commands/colour_screen.h"

#include "app/screen_colours.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// Code page 437: a right-pointing double angle mark and a full block.
constexpr char MarkerCharacter = static_cast<char>(175);
constexpr char BlockCharacter = static_cast<char>(219);

constexpr int ForegroundColours = 16;
constexpr int BackgroundColours = 8;
constexpr int NormalBlocksColumn = 25;
constexpr int HighlightBlocksColumn = 50;
constexpr int ScreenBlocksColumn = 75;

constexpr std::string_view Instructions = "Press ESC key to exit or down and right arrow keys to change colors.";

// The row of the block that shows this colour.
int rowOf(float setting)
{
    return wholeColour(setting) + 1;
}

int labelColumn(MarkerColumn marker)
{
    return static_cast<int>(marker) + 1;
}

void drawLabelsAndMarker(AppContext& context, MarkerColumn marker)
{
    Console& console = context.console;
    const ColourSettings& colours = context.workspace.colours;
    struct Label {
        MarkerColumn marker;
        std::string_view text;
        float setting;
        void (*useColour)(Console&, const ColourSettings&);
    };
    const Label labels[] = {
        {MarkerColumn::Normal, "NORMAL TEXT", colours.normal, useNormalColour},
        {MarkerColumn::Highlight, "HIGHLIGHTED TEXT", colours.highlight, useHighlightColour},
        {MarkerColumn::Screen, "SCREEN COLOR", colours.screen, useNormalColour},
    };
    for (const Label& label : labels) {
        label.useColour(console, colours);
        console.writeLineAt(rowOf(label.setting), labelColumn(label.marker), label.text);
    }
    const Label& marked = *std::find_if(std::begin(labels), std::end(labels),
                                        [marker](const Label& label) { return label.marker == marker; });
    marked.useColour(console, colours);
    console.writeLineAt(rowOf(marked.setting), static_cast<int>(marker), std::string_view(&MarkerCharacter, 1));
}

void drawBlocks(AppContext& context)
{
    Console& console = context.console;
    const std::string_view block(&BlockCharacter, 1);
    const int screen = wholeColour(context.workspace.colours.screen);
    for (int colour = 0; colour < ForegroundColours; ++colour) {
        console.setColours(colour, screen);
        console.writeLineAt(colour + 1, NormalBlocksColumn, block);
        console.writeLineAt(colour + 1, HighlightBlocksColumn, block);
    }
    for (int colour = 0; colour < BackgroundColours; ++colour) {
        console.setColours(colour, colour);
        console.writeLineAt(colour + 1, ScreenBlocksColumn, block);
    }
}

} // namespace

void drawColourScreen(AppContext& context, MarkerColumn marker)
{
    useNormalColour(context.console, context.workspace.colours);
    context.console.clearScreen();
    drawLabelsAndMarker(context, marker);
    drawBlocks(context);
    useHighlightColour(context.console, context.workspace.colours);
    context.console.writeLineAt(23, 6, Instructions);
}
