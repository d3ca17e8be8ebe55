/*
 * Lets a drawing test state the screen it expects as a table of texts, each with its place and
 * shade. The shades are turned into colour numbers from the settings passed in, so one table holds
 * for any colours.
 */
#pragma once

#include "console/screen.h"
#include "support/headless_console.h"
#include "workspace/workspace.h"

#include <gtest/gtest.h>

#include <span>
#include <string_view>

enum class Shade { Normal, Highlighted };

struct ExpectedText {
    int row;
    int column;
    std::string_view text;
    Shade shade;
};

// Checks each text and that every one of its cells has the expected colour pair.
inline void expectTexts(const Screen& screen, std::span<const ExpectedText> expected, const ColourSettings& colours)
{
    const auto background = static_cast<int>(colours.screen);
    for (const ExpectedText& e : expected) {
        // A failed EXPECT does not stop the loop, so the trace tells which entry a failure belongs
        // to.
        SCOPED_TRACE(testing::Message() << "row " << e.row << ", column " << e.column);
        // As many cells are read as the text is long: blanks inside it are checked, cells after it
        // are not.
        EXPECT_EQ(screenText(screen, e.row, e.column, static_cast<int>(e.text.size())), e.text);
        const auto foreground = static_cast<int>(e.shade == Shade::Normal ? colours.normal : colours.highlight);
        for (int c = e.column; c < e.column + static_cast<int>(e.text.size()); ++c) {
            EXPECT_EQ(screen.cell(e.row, c).foreground, foreground) << "column " << c;
            EXPECT_EQ(screen.cell(e.row, c).background, background) << "column " << c;
        }
    }
}
