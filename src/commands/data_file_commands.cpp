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

// Whether the file under the name is another, or has been rewritten, since this program last
// loaded or saved it there.
bool changedSinceStored(const AppContext& context, const std::string& name)
{
    if (!context.storedFile || context.storedFile->name != name)
        return false;
    const std::optional<FileIdentity> now = context.channel.identityOf(name);
    return now && *now != context.storedFile->identity;
}

bool confirmReplacingChangedFile(Console& console)
{
    console.clearScreen();
    console.writeLineAt(12, 20, "The file has changed since it was loaded. Replace it? (Y/N)");
    return console.waitForAnswer("YyNn") == Key::character('Y');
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
    if (changedSinceStored(context, workspace.dataFileName) && !confirmReplacingChangedFile(context.console))
        return;
    context.channel.openForWriting(workspace.dataFileName);
    writeDataFile(context.channel, workspace);
    context.channel.close();
    // The printer's device name prints the data file: a copy on paper, nothing stored.
    if (workspace.dataFileName == FileChannel::PrinterDevice)
        return;
    context.lastStored = workspace;
    rememberStoredFile(context);
}

void runLoadData(AppContext& context)
{
    startFileCommand(context, LoadRecovery);
    Console& console = context.console;
    Workspace& workspace = context.workspace;
    Workspace loaded = workspace;
    std::optional<FileIdentity> identity;
    for (;;) {
        workspace.dataFileName = console.readLine("Enter the name of the file you are about to LOAD. ");
        // Taken before the file is read: a file replaced while it is read is seen as changed.
        identity = context.channel.identityOf(workspace.dataFileName);
        context.channel.openForReading(workspace.dataFileName);
        if (readDataFile(context.channel, loaded))
            break;
        context.channel.close();
        console.writeLine("Invalid file! Enter another file name.");
    }
    context.channel.close();
    takeStoredFigures(workspace, loaded);
    context.lastStored = workspace;
    rememberStoredFile(context, identity);
}

void rememberStoredFile(AppContext& context, const std::optional<FileIdentity>& identity)
{
    const std::string& name = context.workspace.dataFileName;
    if (identity)
        context.storedFile = StoredFile{name, *identity};
    else
        context.storedFile.reset();
}

void rememberStoredFile(AppContext& context)
{
    rememberStoredFile(context, context.channel.identityOf(context.workspace.dataFileName));
}
