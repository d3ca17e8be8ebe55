#include "commands/data_file_commands.h"

#include "app/status_line.h"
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

// The opening of both commands: a cleared screen, the directory listing and an empty row below
// it, ready for the file-name prompt.
void startFileCommand(AppContext& context)
{
    Console& console = context.console;
    console.clearScreen();
    listDirectory(console);
    console.endLine();
}

// Whether the file the name leads to, however it is spelt, is another, or has been rewritten,
// since this program last loaded or saved it there.
bool changedSinceStored(const AppContext& context, const std::string& name)
{
    if (!context.storedFile)
        return false;
    const StoredFile& stored = *context.storedFile;
    const std::optional<FileIdentity> now = context.channel.identityOf(name);
    if (!now || *now == stored.identity)
        return false;
    return now->isSameFileAs(stored.identity) || name == stored.name ||
           context.channel.leadToOnePlace(name, stored.name);
}

bool confirmReplacingChangedFile(Console& console)
{
    console.clearScreen();
    console.writeLineAt(12, 20, "The file has changed since it was loaded. Replace it? (Y/N)");
    return console.waitForAnswer("YyNn", YesNoQuestion) == Key::character('Y');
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
    startFileCommand(context);
    Workspace& workspace = context.workspace;
    workspace.dataFileName = context.console.readLine("Enter the name of the file you are about to SAVE. ");
    if (changedSinceStored(context, workspace.dataFileName) && !confirmReplacingChangedFile(context.console))
        return;
    context.channel.openForWriting(workspace.dataFileName);
    writeDataFile(context.channel, workspace);
    context.channel.close();
    // The printer's device name prints the data file: a copy on paper, nothing stored.
    if (workspace.dataFileName == FileChannel::PrinterDevice) {
        context.lastOutcome = sentToPrinter("Data file", context.channel.lastReceipt());
        return;
    }
    context.lastStored = workspace;
    rememberStoredFile(context);
    context.lastOutcome = "Saved " + workspace.dataFileName + ".";
}

void runLoadData(AppContext& context)
{
    startFileCommand(context);
    Console& console = context.console;
    Workspace& workspace = context.workspace;
    Workspace loaded = workspace;
    for (;;) {
        workspace.dataFileName = console.readLine("Enter the name of the file you are about to LOAD. ");
        loaded.dataFileName = workspace.dataFileName;
        if (const std::optional<FileIdentity> identity =
                readDataFileNamed(context.channel, workspace.dataFileName, loaded)) {
            takeLoadedFile(context, loaded, *identity);
            context.lastOutcome = "Loaded " + workspace.dataFileName + ".";
            return;
        }
        console.writeLine("Invalid file! Enter another file name.");
    }
}

std::optional<FileIdentity> readDataFileNamed(FileChannel& channel, const std::string& name, Workspace& into)
{
    channel.openForReading(name);
    std::optional<FileIdentity> identity;
    if (readDataFile(channel, into))
        identity = channel.identityRead();
    channel.close();
    return identity;
}

void takeLoadedFile(AppContext& context, const Workspace& loaded, const FileIdentity& identity)
{
    Workspace& workspace = context.workspace;
    takeStoredFigures(workspace, loaded);
    workspace.dataFileName = loaded.dataFileName;
    context.lastStored = workspace;
    context.storedFile = StoredFile{workspace.dataFileName, identity};
}

void rememberStoredFile(AppContext& context)
{
    const std::string& name = context.workspace.dataFileName;
    if (const std::optional<FileIdentity> identity = context.channel.identityOf(name))
        context.storedFile = StoredFile{name, *identity};
    else
        context.storedFile.reset();
}
