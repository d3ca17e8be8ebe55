/*
 * Writes figures that differ from the last stored ones to a new file, through a channel of its own
 * so that the context's stays untouched.
 */
#include "datafile/emergency_save.h"

#include "files/file_channel.h"
#include "datafile/data_file.h"

#include <sys/stat.h>

namespace {

bool nameIsTaken(const std::string& name)
{
    // lstat does not follow links, so a dangling symbolic link counts as taken too.
    struct stat status{};
    return ::lstat(name.c_str(), &status) == 0;
}

} // namespace

std::string emergencyFileName(const std::string& dataFileName)
{
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept; "data/a.dat" gives "a.dat".
    const std::string lastPart = dataFileName.substr(dataFileName.find_last_of('/') + 1);
    const std::string base = (lastPart.empty() ? std::string("TALLORANDIVEX") : lastPart) + ".save";
    std::string name = base;
    for (int suffix = 1; nameIsTaken(name); ++suffix)
        name = base + "." + std::to_string(suffix);
    return name;
}

std::optional<std::string> saveUnsavedWork(const AppContext& context)
{
    if (sameFigures(context.workspace, context.lastStored))
        return std::nullopt;
    const std::string name = emergencyFileName(context.workspace.dataFileName);
    FileChannel channel;
    channel.openForWriting(name);
    writeDataFile(channel, context.workspace);
    channel.close();
    return name;
}
