#include "app/status_line.h"

#include <cstddef>

namespace {

constexpr std::string_view HelpKeyText = "F1 Help";
constexpr int HelpKeyColumn = Screen::Columns - static_cast<int>(HelpKeyText.size()) + 1;
// A blank keeps the text apart from the help key.
constexpr auto TextWidth = static_cast<std::size_t>(HelpKeyColumn - 2);

constexpr std::string_view NoFileText = "No file";
constexpr std::string_view NotSavedText = " (not saved)";

} // namespace

// A name too long for the row is cut, so that " (not saved)" still shows.
std::string fileStatus(std::string_view fileName, bool unsaved)
{
    const std::string_view name = fileName.empty() ? NoFileText : fileName;
    if (!unsaved)
        return std::string(name);
    return std::string(name.substr(0, TextWidth - NotSavedText.size())).append(NotSavedText);
}

std::string sentToPrinter(std::string_view what, std::string_view receipt)
{
    std::string said = std::string(what).append(" sent to the printer.");
    if (!receipt.empty())
        said.append(" ").append(receipt);
    return said;
}

void drawStatusLine(Console& console, std::string_view text)
{
    // Written without line ends, which would scroll the screen from its last scrolling row.
    console.placeCursor(StatusLineRow, 1);
    console.write(text.substr(0, TextWidth));
    console.placeCursor(StatusLineRow, HelpKeyColumn);
    console.write(HelpKeyText);
}
