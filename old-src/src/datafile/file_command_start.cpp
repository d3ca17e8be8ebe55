/*
 * Readies the screen for a file command, choosing the recovery before the directory listing so
 * that a Failure thrown while listing already finds it set.
 */
#include "datafile/file_command_start.h"

#include "datafile/error_recovery.h"

void startFileCommand(AppContext& context, RecoveryKind recovery)
{
    Console& console = context.console;
    console.clearScreen();
    selectRecovery(context, recovery);
    console.listDirectory();
    console.endLine();
}
