/*
 * Asks for names until a file with the right signature is read, then takes its figures into the
 * workspace and redraws the main screen.
 */
#include "datafile/load_data.h"

#include "datafile/data_file.h"
#include "datafile/file_command_start.h"
#include "shell/main_screen.h"

#include <vector>

namespace {

std::vector<RecoveryText> loadErrorTexts(FailureKind failure)
{
    if (failure == FailureKind::FileNotFound)
        return {{12, 27, "ERROR! FILE DOES NOT EXIST"}, {14, 22, ReturnToMenuText}};
    return {{12, 20, "ERROR! BAD FILE NAME OR OTHER LOAD ERROR"}, {14, 22, ReturnToMenuText}};
}

} // namespace

const Recovery LoadRecovery{loadErrorTexts};

void runLoadData(AppContext& context)
{
    startFileCommand(context, LoadRecovery);
    Console& console = context.console;
    Workspace& workspace = context.workspace;
    // Reading fills a copy, so a failure halfway leaves the workspace's figures as they were.
    Workspace loaded = workspace;
    for (;;) {
        workspace.dataFileName = console.readLine("Enter the name of the file you are about to LOAD. ");
        std::istream& in = context.channel.openForReading(workspace.dataFileName);
        if (readDataFile(in, loaded))
            break;
        // The channel holds one file at a time, so it must be closed before the next name is
        // opened.
        context.channel.close();
        console.writeLine("Invalid file! Enter another file name.");
    }
    context.channel.close();
    takeStoredFigures(workspace, loaded);
    context.lastStored = workspace;
    drawMainScreen(context);
}
