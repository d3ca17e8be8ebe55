/*
 * Selects the recovery before listing the directory, so a failed listing already meets it.
 */
#include "datafile/file_command_start.h"

void startFileCommand(AppContext& context, const Recovery& recovery)
{
    Console& console = context.console;
    console.clearScreen();
    selectRecovery(context, recovery);
    console.listDirectory();
    console.endLine();
}
