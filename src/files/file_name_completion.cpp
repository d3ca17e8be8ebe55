#include "files/file_name_completion.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// No directory is read further than this for a completion.
constexpr std::size_t MostNamesRead = 10000;

std::size_t sharedStart(const std::string& a, const std::string& b)
{
    const auto [endA, endB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<std::size_t>(endA - a.begin());
}

} // namespace

std::string completedFileName(const std::string& typed, NameSpelling fileNames)
{
    namespace fs = std::filesystem;
    const std::size_t slash = typed.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : typed.substr(0, slash + 1);
    const std::string start = typed.substr(directory.size());

    std::error_code error;
    fs::directory_iterator entry(directory.empty() ? "." : systemPath(directory, fileNames), error);
    std::optional<std::string> shared;
    bool onlyDirectory = false;
    std::size_t matches = 0;
    for (std::size_t read = 0; !error && entry != fs::directory_iterator() && read < MostNamesRead;
         entry.increment(error), ++read) {
        const std::string name = shownFileName(entry->path().filename().string(), fileNames);
        if (!name.starts_with(start) || (name.starts_with('.') && !start.starts_with('.')))
            continue;
        std::error_code typeError;
        onlyDirectory = ++matches == 1 && entry->is_directory(typeError);
        shared = shared ? shared->substr(0, sharedStart(*shared, name)) : name;
    }
    if (!shared)
        return typed;
    std::string completed = directory + *shared;
    if (matches == 1 && onlyDirectory)
        completed += '/';
    return completed;
}
