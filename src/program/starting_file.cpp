#include "program/starting_file.h"

#include "app/main_menu.h"
#include "codepage/file_name_spelling.h"
#include "codepage/readable_text.h"
#include "commands/data_file_commands.h"
#include "failure/failure.h"
#include "files/file_channel.h"

#include <cstdio>

StartingFile readNamedDataFile(const std::string& name)
{
    Workspace loaded;
    // The name comes as the system spells it, and is opened and kept as it came.
    loaded.dataFileName = FileName::fromSystem(name, localeNameSpelling());
    FileChannel channel;
    const std::optional<DataFileRead> read = readDataFileNamed(channel, loaded.dataFileName, loaded);
    if (!read)
        throw Failure(FailureKind::General, "Not a data file");
    return {loaded, read->identity, read->totalsRecomputed};
}

std::optional<StartingFile> readStartingFile(const std::string& name)
{
    try {
        return readNamedDataFile(name);
    } catch (const Failure& failure) {
        const std::string line =
            "tallorandivex: " + readableSystemName(name, localeNameSpelling()) + ": " + failure.what() + "\n";
        std::fputs(line.c_str(), stderr);
        return std::nullopt;
    }
}

void takeStartingFile(AppContext& context, const StartingFile& file)
{
    takeLoadedFile(context, file.figures, file.identity);
    if (file.totalsRecomputed)
        context.lastOutcome = loadedOutcome(file.figures.dataFileName.shown(), true);
    drawMainScreen(context);
}
