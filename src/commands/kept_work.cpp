#include "commands/kept_work.h"

#include "app/main_menu.h"
#include "commands/data_file_commands.h"
#include "failure/failure.h"
#include "files/bounded_file_reader.h"
#include "formats/data_file.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view KeptSuffix = ".save";

// NAME.save, or NAME.save.N with N one or more digits, NAME not empty.
bool isKeptWorkName(std::string_view name)
{
    const std::size_t lastDot = name.rfind('.');
    if (lastDot != std::string_view::npos && lastDot + 1 < name.size()) {
        const std::string_view number = name.substr(lastDot + 1);
        if (std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            name = name.substr(0, lastDot);
    }
    return name.size() > KeptSuffix.size() && name.ends_with(KeptSuffix);
}

// The file as it was read, its modification time among it, when it is a private file of the
// user's own, as the program writes kept work, no other program holds locked, and it reads whole
// as a data file.
std::optional<FileIdentity> keptWorkIdentity(const FileName& name)
{
    try {
        BoundedFileReader file(name.path(), FileChannel::ReadLimit, BoundedFileReader::Accepted::OwnPrivateFile);
        Workspace scratch;
        if (readDataFile(file, scratch))
            return file.identity();
    } catch (const Failure&) {
    }
    return std::nullopt;
}

bool writtenLater(const FileIdentity& one, const FileIdentity& other)
{
    return std::tie(one.modifiedSeconds, one.modifiedNanoseconds) >
           std::tie(other.modifiedSeconds, other.modifiedNanoseconds);
}

} // namespace

std::optional<KeptWork> newestKeptWork(NameSpelling fileNames)
{
    // The kept names, newest first as the directory shows them (one stat each): the first that
    // reads whole as the user's own kept work is the newest there is, and the older ones are never
    // read. One changed between its stat and its read counts as it was read.
    std::vector<std::pair<FileIdentity, FileName>> candidates;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(".", error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string bytes = entry->path().filename().string();
        struct stat status {};
        if (isKeptWorkName(bytes) && ::stat(bytes.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            candidates.emplace_back(identityFrom(status), FileName::fromSystem(bytes, fileNames));
    }
    // Stable: of files written at the same moment, the first the directory lists is named.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& one, const auto& other) { return writtenLater(one.first, other.first); });
    for (const auto& [listed, name] : candidates) {
        if (const std::optional<FileIdentity> identity = keptWorkIdentity(name))
            return KeptWork{name, *identity};
    }
    return std::nullopt;
}

void tellOfKeptWork(AppState& state)
{
    const std::optional<KeptWork> kept = newestKeptWork(state.channel().fileNames());
    const std::optional<DataFileInUse>& inUse = state.fileInUse();
    if (!kept || (inUse && inUse->identity && inUse->identity->isSameFileAs(kept->identity)))
        return;
    state.tell("Figures kept in " + kept->name.shown() + ": load them with 5.");
    drawMainScreen(state);
}
