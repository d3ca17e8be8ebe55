/*
 * Asks for a name, writes the workspace through the channel and then records it as stored.
 */
#include "datafile/save_data.h"

#include "datafile/data_file.h"
#include "datafile/file_command_start.h"
#include "shell/main_screen.h"

void runSaveData(AppContext& context)
{
    startFileCommand(context, RecoveryKind::Save);
    Workspace& workspace = context.workspace;
    workspace.dataFileName = context.console.readLine("Enter the name of the file you are about to SAVE. ");
    context.channel.openForWriting(workspace.dataFileName);
    writeDataFile(context.channel, workspace);
    context.channel.close();
    // Comes after close() because the file is committed there; a Failure before this point leaves
    // the work counted as unsaved.
    context.lastStored = workspace;
    drawMainScreen(context);
}
