#include "commands/print_report.h"

#include "app/status_line.h"
#include "commands/data_file_commands.h"
#include "formats/report_writer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The lines of the menu, in the order of its table.
enum class Destination : std::uint8_t { Printer, File, Back };
constexpr KeyLine ReportMenuKeys[] = {
    {"1", "Prints the report on the printer", "1"},
    {"2", "Writes the report to a file named next", "2"},
    {"3, Esc", "Returns to the main menu", "3\x1b"},
};
constexpr ScreenPlace ReportMenu{"Printing the report", ReportMenuKeys};

void drawDestinationMenu(Console& console)
{
    console.clearScreen();
    console.writeLineAt(1, 1, "1) Print report to printer");
    console.writeLineAt(3, 1, "2) Print report to disk file");
    console.writeLineAt(5, 1, "3) Return to main menu");
}

// The printer, or a file named at the prompt, opened on the channel; the name is used as typed,
// so "LPT1:" prints. Nothing when the prompt is left with Esc, or a file of the name is not to be
// replaced.
std::optional<FileName> openedDestination(AppState& state, Destination choice)
{
    constexpr FileChannel::Content Text = FileChannel::Content::Text;
    if (choice == Destination::Printer) {
        const FileName printer = FileName::fromSystem(FileChannel::PrinterDevice, NameSpelling::Bytes);
        state.channel().openForWriting(printer, Text);
        return printer;
    }
    Console& console = state.console();
    console.placeCursor(7, 1);
    std::optional<FileName> name = readFileName(console, "Enter file name to save report to. ", {});
    if (name && !openAgreedReplacement(state, *name, Replacing::AnyFile, Text))
        return std::nullopt;
    return name;
}

std::vector<RecoveryText> printErrorTexts(FailureKind)
{
    return {{12, 34, "PRINT ERROR!"},
            {14, 17, "ENSURE PRINTER IS ONLINE OR FILENAME IS VALID"},
            {16, 22, ReturnToMenuText}};
}

} // namespace

const Recovery PrintRecovery{printErrorTexts};

void runPrintReport(AppState& state)
{
    Console& console = state.console();
    drawDestinationMenu(console);
    const auto choice = console.choose<Destination>(ReportMenu);
    if (choice == Destination::Back)
        return;
    const std::optional<FileName> destination = openedDestination(state, choice);
    if (!destination)
        return;
    FileChannel& channel = state.channel();
    writeReport(channel, std::as_const(state).figures());
    channel.close();
    state.tell(destination->bytes() == FileChannel::PrinterDevice ? sentToPrinter("Report", channel.lastReceipt())
                                                                  : "Report written to " + destination->shown() + ".");
}
