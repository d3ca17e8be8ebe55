/*
 * Reads a data file into a workspace of its own and hands it to the session in a separate step, so
 * a file that cannot be read leaves the AppState untouched.
 */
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
    // Filled by readDataFileNamed and returned only when that gives a result, so figures from a
    // failed read never leave this function.
    Workspace loaded;
    // The name comes as the system spells it, and is opened and kept as it came.
    const FileName fileName = FileName::fromSystem(name, localeNameSpelling());
    FileChannel channel;
    const std::optional<DataFileRead> read = readDataFileNamed(channel, fileName, loaded);
    if (!read)
        throw Failure(FailureKind::General, "Not a data file");
    return {loaded, fileName, read->identity, read->totalsRecomputed};
}

std::optional<StartingFile> readStartingFile(const std::string& name)
{
    try {
        // Only a Failure becomes a line on standard error; another exception, such as
        // std::bad_alloc, passes on to the caller.
        return readNamedDataFile(name);
    } catch (const Failure& failure) {
        const std::string line =
            "tallorandivex: " + readableSystemName(name, localeNameSpelling()) + ": " + failure.what() + "\n";
        std::fputs(line.c_str(), stderr);
        return std::nullopt;
    }
}

void takeStartingFile(AppState& state, const StartingFile& file)
{
    state.tookLoadedFile(file.figures, file.name, file.identity);
    if (file.totalsRecomputed)
        state.tell(loadedOutcome(file.name.shown(), true));
    drawMainScreen(state);
}
