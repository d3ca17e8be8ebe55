/*
 * Declares the main menu as one table and words what became of unsaved work when a session is
 * ended. Each row joins a key and its texts to the function that runs it, and usageText() prints
 * its key list from the same rows.
 */
#include "program/menu_commands.h"

#include "app/error_recovery.h"
#include "app/quit.h"
#include "codepage/readable_text.h"
#include "commands/colour_configuration.h"
#include "commands/data_file_commands.h"
#include "commands/emergency_save.h"
#include "commands/print_report.h"
#include "worksheets/bank_worksheet.h"
#include "worksheets/checkbook_worksheet.h"

#include <optional>

// The array is static, so it outlives the call whatever the returned MenuTable keeps of it.
// Trailing members a row leaves out are null; row 6 writes a nullptr to skip one and set the
// member after it.
MenuTable menuCommands()
{
    // Writing CONFIG.DAT is a save: before any command has put a recovery in force, its failure is
    // answered as a failed save.
    static const MenuCommand commands[] = {
        {'1', "Balance Bank Statement", "The bank statement's balance, deposits and checks",
         [](AppState& state) { runBankWorksheet(state.console(), state.figures()); }},
        {'2', "Balance Checkbook", "The checkbook's balance, additions and deductions",
         [](AppState& state) { runCheckbookWorksheet(state.console(), state.figures()); }},
        {'3', "Print report", "Prints the report, or writes it to a file", runPrintReport, &PrintRecovery},
        {'4', "Save data", "Saves the figures in a data file", runSaveData, &SaveRecovery},
        {'5', "Load data", "Loads the figures of a data file", runLoadData, &LoadRecovery},
        {'6', "Configuration screen", "Chooses the screen's colours", runColourConfiguration, nullptr, &SaveRecovery},
        {'7', "Exit program", "Ends the program, after a question", confirmQuit},
    };
    return commands;
}

std::string keepUnsavedWork(const AppState& state)
{
    // A Failure is turned into a line of text because the session is already ending; exceptions of
    // other types pass through to the caller.
    try {
        if (const std::optional<std::string> name = saveUnsavedWork(state))
            return "tallorandivex: unsaved work saved to " + readableSystemName(*name, state.channel().fileNames());
    } catch (const Failure& failure) {
        return std::string("tallorandivex: unsaved work could not be saved: ") + failure.what();
    }
    // Reached when saveUnsavedWork() gives no name, which means there was nothing to keep.
    return "";
}
