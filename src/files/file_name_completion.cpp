#include "files/file_name_completion.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>

namespace {

namespace fs = std::filesystem;

std::size_t sharedStart(const std::string& a, const std::string& b)
{
    const auto [endA, endB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<std::size_t>(endA - a.begin());
}

// A typed name split at its last "/": the directory part with its "/", and the name in it.
struct TypedParts {
    std::string directory;
    std::string name;
};

TypedParts partsOf(const std::string& typed)
{
    const std::size_t slash = typed.rfind('/');
    if (slash == std::string::npos)
        return {"", typed};
    return {typed.substr(0, slash + 1), typed.substr(slash + 1)};
}

// Calls visit with each entry of the directory (the system's spelling of a directory part, "" for
// the current one) and the name it shows, one at a time as the system gives them, none held.
// Whether the directory was read to its end.
template <typename Visit>
bool visitNames(const std::string& directory, NameSpelling fileNames, Visit visit)
{
    std::error_code error;
    fs::directory_iterator entry(directory.empty() ? "." : homePath(directory), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error))
        visit(*entry, shownFileName(entry->path().filename().string(), fileNames));
    return !error;
}

} // namespace

std::string completedFileName(const std::string& typed, NameSpelling fileNames)
{
    const TypedParts parts = partsOf(typed);
    const std::string& start = parts.name;
    std::optional<std::string> shared;
    bool onlyDirectory = false;
    std::size_t matches = 0;
    const bool readWhole =
        visitNames(systemFileName(parts.directory, fileNames), fileNames,
                   [&](const fs::directory_entry& entry, const std::string& name) {
                       if (!name.starts_with(start) || (name.starts_with('.') && !start.starts_with('.')))
                           return;
                       std::error_code typeError;
                       onlyDirectory = ++matches == 1 && entry.is_directory(typeError);
                       shared = shared ? shared->substr(0, sharedStart(*shared, name)) : name;
                   });
    if (!readWhole || !shared)
        return typed;
    std::string completed = parts.directory + *shared;
    if (matches == 1 && onlyDirectory)
        completed += '/';
    return completed;
}

FileName typedFileName(const std::string& typed, NameSpelling fileNames)
{
    FileName spelt = FileName::typed(typed, fileNames);
    struct stat status {};
    if (typed.find('?') == std::string::npos || ::lstat(spelt.path().c_str(), &status) == 0)
        return spelt;
    const TypedParts parts = partsOf(typed);
    const std::string directory = systemFileName(parts.directory, fileNames);
    std::optional<std::string> found;
    std::size_t matches = 0;
    visitNames(directory, fileNames, [&](const fs::directory_entry& entry, const std::string& name) {
        if (name == parts.name && ++matches == 1)
            found = entry.path().filename().string();
    });
    if (matches != 1)
        return spelt;
    return FileName::fromSystem(directory + *found, fileNames);
}
