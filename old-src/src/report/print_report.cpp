/*
 * Lets the user pick a destination, then sends the report through the shared channel in one open,
 * write and close sequence. The same path serves printer and disk, because the channel tells them
 * apart by name.
 */
#include "report/print_report.h"

#include "datafile/error_recovery.h"
#include "report/report_writer.h"
#include "shell/main_screen.h"
#include "shell/wait_for_answer.h"

#include <string>
#include <string_view>

namespace {

void drawDestinationMenu(Console& console)
{
    console.clearScreen();
    console.writeLineAt(1, 1, "1) Print report to printer");
    console.writeLineAt(3, 1, "2) Print report to disk file");
    console.writeLineAt(5, 1, "3) Return to main menu");
}

// The printer, or a file named at the prompt; the name is used as typed, so "LPT1:" prints.
std::string chosenDestination(Console& console, char choice)
{
    if (choice == '1')
        return std::string(FileChannel::PrinterDevice);
    console.placeCursor(7, 1);
    return console.readLine("Enter file name to save report to. ");
}

} // namespace

void runPrintReport(AppContext& context)
{
    // Selected before anything is opened, so a Failure from the printer or file already finds it;
    // it stays selected even when choice 3 writes nothing.
    selectRecovery(context, RecoveryKind::Print);
    Console& console = context.console;
    drawDestinationMenu(console);
    const char choice = waitForAnswer(console, "123");
    if (choice != '3') {
        context.channel.openForWriting(chosenDestination(console, choice));
        writeReport(context.channel, context.workspace);
        // The output is finished only here; a Failure in writeReport skips this and leaves the
        // channel open for the handler to deal with.
        context.channel.close();
    }
    drawMainScreen(context);
}
