#include "colours/colour_configuration.h"
#include "console/console.h"
#include "console/terminal.h"
#include "datafile/emergency_save.h"
#include "datafile/error_recovery.h"
#include "datafile/load_data.h"
#include "datafile/save_data.h"
#include "report/print_report.h"
#include "shell/main_menu.h"
#include "shell/quit.h"
#include "shell/start_up.h"
#include "worksheets/bank_worksheet.h"
#include "worksheets/checkbook_worksheet.h"

#include <clocale>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

namespace {

DispatchTable menuCommands()
{
    return {
        {"1", runBankWorksheet},
        {"2", runCheckbookWorksheet},
        {"3", runPrintReport},
        {"4", runSaveData},
        {"5", runLoadData},
        {"6", runColourConfiguration},
        {"7", confirmQuit},
    };
}

// Keeps work not yet saved when the session is ended under it; says in one line what became of it.
std::string keepUnsavedWork(const AppContext& context)
{
    try {
        if (const std::optional<std::string> name = saveUnsavedWork(context))
            return "tallorandivex: unsaved work saved to " + *name;
    } catch (const Failure& failure) {
        return std::string("tallorandivex: unsaved work could not be saved: ") + failure.what();
    }
    return "";
}

void answerFailure(AppContext& context, const Failure& failure)
{
    if (context.recovery)
        recoverFromFailure(context, failure);
    else
        endOnFailure(context, failure);
}

} // namespace

int main()
{
    std::setlocale(LC_ALL, "");
    try {
        Terminal terminal;
        Console console(terminal.display(), terminal.keyboard());
        AppContext context(console);
        try {
            startUp(context);
            runMainMenu(context, menuCommands(), answerFailure);
        } catch (const SessionEnded&) {
            const std::string outcome = keepUnsavedWork(context);
            terminal.restore();
            if (!outcome.empty())
                std::cerr << outcome << '\n';
            return 1;
        }
        terminal.restore();
        if (context.exitStatus == 0)
            std::cout << ClosingText << '\n';
        return context.exitStatus.value_or(1);
    } catch (const TerminalUnavailable& error) {
        std::cerr << "tallorandivex: " << error.what() << '\n';
        return 1;
    }
}
