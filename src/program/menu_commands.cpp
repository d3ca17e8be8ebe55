#include "program/menu_commands.h"

#include "app/error_recovery.h"
#include "app/quit.h"
#include "commands/colour_configuration.h"
#include "commands/data_file_commands.h"
#include "commands/emergency_save.h"
#include "commands/print_report.h"
#include "worksheets/bank_worksheet.h"
#include "worksheets/checkbook_worksheet.h"

#include <optional>

DispatchTable menuCommands()
{
    return {
        {Key::character('1'), runBankWorksheet}, {Key::character('2'), runCheckbookWorksheet},
        {Key::character('3'), runPrintReport},   {Key::character('4'), runSaveData},
        {Key::character('5'), runLoadData},      {Key::character('6'), runColourConfiguration},
        {Key::character('7'), confirmQuit},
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
