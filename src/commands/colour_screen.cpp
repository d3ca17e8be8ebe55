/*
 * Draws the colour screen afresh on each call from the settings and the marker given, keeping
 * nothing in between. A colour's number fixes its row for its blocks and for the label of a
 * setting that holds it, so a label moves as its setting steps. The labels and marker go on before
 * the blocks. The key help comes last and chooses its role again, because the blocks leave the
 * console in colours of their own.
 */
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
    // Colours count from 0 and rows from 1: colour 7 is on row 8, and colour 15 on row 16.
    return wholeColour(setting) + 1;
}

int labelColumn(MarkerColumn marker)
{
    // The enumerator's value is the marker's own column. Normal, 11, puts its label at 12 to 22,
    // short of the blocks in column 25.
    return static_cast<int>(marker) + 1;
}

void drawLabelsAndMarker(Console& console, const ColourSettings& colours, MarkerColumn marker)
{
    struct Label {
        MarkerColumn marker;
        std::string_view text;
        float setting;
        ColourRole role;
    };
    const Label labels[] = {
        {MarkerColumn::Normal, "NORMAL TEXT", colours.normal, ColourRole::Normal},
        {MarkerColumn::Highlight, "HIGHLIGHTED TEXT", colours.highlight, ColourRole::Highlighted},
        {MarkerColumn::Screen, "SCREEN COLOR", colours.screen, ColourRole::Normal},
    };
    for (const Label& label : labels) {
        console.useColourRole(label.role);
        console.writeLineAt(rowOf(label.setting), labelColumn(label.marker), label.text);
    }
    // The result is used unchecked, so each MarkerColumn must keep its entry in labels.
    const Label& marked = *std::find_if(std::begin(labels), std::end(labels),
                                        [marker](const Label& label) { return label.marker == marker; });
    // The loop ends with the last label's role in force, so the marked one's is chosen again.
    console.useColourRole(marked.role);
    console.writeLineAt(rowOf(marked.setting), static_cast<int>(marker), std::string_view(&MarkerCharacter, 1));
}

void drawBlocks(Console& console, const ColourSettings& colours)
{
    const std::string_view block(&BlockCharacter, 1);
    const int screen = wholeColour(colours.screen);
    for (int colour = 0; colour < ForegroundColours; ++colour) {
        console.setColours(colour, screen);
        console.writeLineAt(colour + 1, NormalBlocksColumn, block);
        console.writeLineAt(colour + 1, HighlightBlocksColumn, block);
    }
    for (int colour = 0; colour < BackgroundColours; ++colour) {
        // Foreground and background are the same here, and the screen setting stops at 7, hence
        // the shorter column.
        console.setColours(colour, colour);
        console.writeLineAt(colour + 1, ScreenBlocksColumn, block);
    }
}

} // namespace

void drawColourScreen(Console& console, const ColourSettings& colours, MarkerColumn marker)
{
    startScreen(console, colours);
    drawLabelsAndMarker(console, colours, marker);
    drawBlocks(console, colours);
    console.useColourRole(ColourRole::Highlighted);
    console.writeLineAt(23, 6, Instructions);
}
