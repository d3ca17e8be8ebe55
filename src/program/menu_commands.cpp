#include "program/menu_commands.h"

#include "colours/colour_configuration.h"
#include "datafile/emergency_save.h"
#include "datafile/load_data.h"
#include "datafile/save_data.h"
#include "report/print_report.h"
#include "shell/error_recovery.h"
#include "shell/quit.h"
#include "worksheets/bank_worksheet.h"
#include "worksheets/checkbook_worksheet.h"

#include <optional>

DispatchTable menuCommands()
{
    return {
        {"1", runBankWorksheet}, {"2", runCheckbookWorksheet},  {"3", runPrintReport}, {"4", runSaveData},
        {"5", runLoadData},      {"6", runColourConfiguration}, {"7", confirmQuit},
    };
}

void answerFailure(AppContext& context, const Failure& failure)
{
    if (context.recovery)
        recoverFromFailure(context, failure);
    else
        endOnFailure(context, failure);
}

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
