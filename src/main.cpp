#include "colours/colour_configuration.h"
#include "console/console.h"
#include "console/terminal.h"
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
            terminal.restore();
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
