#include "program/starting_file.h"

#include "app/main_menu.h"
#include "codepage/file_name_spelling.h"
#include "commands/data_file_commands.h"
#include "failure/failure.h"
#include "files/file_channel.h"
#include "formats/data_file.h"

#include <iostream>

Workspace readNamedDataFile(const std::string& name)
{
    Workspace loaded;
    // The name comes as the system spells it; the program holds names as typed, in code page 437.
    loaded.dataFileName = shownFileName(name, localeNameSpelling());
    FileChannel channel;
    channel.openForReading(name);
    if (!readDataFile(channel, loaded))
        throw Failure(FailureKind::General, "Not a data file");
    channel.close();
    return loaded;
}

std::optional<Workspace> readStartingFile(const std::string& name)
{
    try {
        return readNamedDataFile(name);
    } catch (const Failure& failure) {
        std::cerr << "tallorandivex: " << name << ": " << failure.what() << '\n';
        return std::nullopt;
    }
}

void takeStartingFile(AppContext& context, const Workspace& loaded)
{
    Workspace& workspace = context.workspace;
    takeStoredFigures(workspace, loaded);
    workspace.dataFileName = loaded.dataFileName;
    context.lastStored = workspace;
    rememberStoredFile(context);
    drawMainScreen(context.console, context.workspace);
}
