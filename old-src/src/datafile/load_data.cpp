/*
 * Prompts until a file parses, reading into a copy of the workspace and handing its figures over
 * after a complete read, then marks the result as stored.
 */
#include "datafile/load_data.h"

#include "datafile/data_file.h"
#include "datafile/file_command_start.h"
#include "shell/main_screen.h"

void runLoadData(AppContext& context)
{
    startFileCommand(context, RecoveryKind::Load);
    Console& console = context.console;
    Workspace& workspace = context.workspace;
    Workspace loaded = workspace;
    for (;;) {
        workspace.dataFileName = console.readLine("Enter the name of the file you are about to LOAD. ");
        std::istream& in = context.channel.openForReading(workspace.dataFileName);
        if (readDataFile(in, loaded))
            break;
        // The channel refuses a second open file, so the rejected one has to be closed before the
        // next pass.
        context.channel.close();
        console.writeLine("Invalid file! Enter another file name.");
    }
    context.channel.close();
    takeStoredFigures(workspace, loaded);
    // Taken after the figures are in place, so freshly loaded work does not count as unsaved.
    context.lastStored = workspace;
    drawMainScreen(context);
}
