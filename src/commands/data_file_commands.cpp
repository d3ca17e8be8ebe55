#include "commands/data_file_commands.h"

#include "files/directory_listing.h"
#include "formats/data_file.h"

#include <string>
#include <vector>

namespace {

std::vector<RecoveryText> saveErrorTexts(FailureKind)
{
    return {{12, 20, "ERROR! BAD FILE NAME OR OTHER SAVE ERROR"}, {14, 22, ReturnToMenuText}};
}

std::vector<RecoveryText> loadErrorTexts(FailureKind failure)
{
    if (failure == FailureKind::FileNotFound)
        return {{12, 27, "ERROR! FILE DOES NOT EXIST"}, {14, 22, ReturnToMenuText}};
    return {{12, 20, "ERROR! BAD FILE NAME OR OTHER LOAD ERROR"}, {14, 22, ReturnToMenuText}};
}

// The opening of both commands: a cleared screen, the command's recovery in force, the
// directory listing and an empty row below it, ready for the file-name prompt.
void startFileCommand(AppContext& context, const Recovery& recovery)
{
    Console& console = context.console;
    console.clearScreen();
    selectRecovery(context, recovery);
    listDirectory(console);
    console.endLine();
}

} // namespace

const Recovery SaveRecovery{saveErrorTexts};
const Recovery LoadRecovery{loadErrorTexts};

void listDirectory(Console& console)
{
    for (const std::string& row : wideListingRows(directoryEntries(console.fileNames()), Screen::Columns))
        console.writeLine(row);
}

void runSaveData(AppContext& context)
{
    startFileCommand(context, SaveRecovery);
    Workspace& workspace = context.workspace;
    workspace.dataFileName = context.console.readLine("Enter the name of the file you are about to SAVE. ");
    context.channel.openForWriting(workspace.dataFileName);
    writeDataFile(context.channel, workspace);
    context.channel.close();
    context.lastStored = workspace;
}

void runLoadData(AppContext& context)
{
    startFileCommand(context, LoadRecovery);
    Console& console = context.console;
    Workspace& workspace = context.workspace;
    Workspace loaded = workspace;
    for (;;) {
        workspace.dataFileName = console.readLine("Enter the name of the file you are about to LOAD. ");
        context.channel.openForReading(workspace.dataFileName);
        if (readDataFile(context.channel, loaded))
            break;
        context.channel.close();
        console.writeLine("Invalid file! Enter another file name.");
    }
    context.channel.close();
    takeStoredFigures(workspace, loaded);
    context.lastStored = workspace;
}
