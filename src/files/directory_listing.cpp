#include "files/directory_listing.h"

#include "failure/failure.h"
#include "files/os_failure.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr std::size_t ColumnGap = 2;

Failure unreadableDirectory(const std::error_code& error)
{
    return Failure(FailureKind::General, "Directory cannot be read", errorDescription(error.value()));
}

} // namespace

DirectoryEntries directoryEntries(NameSpelling fileNames)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entry(".", error);
    if (error)
        throw unreadableDirectory(error);

    std::vector<std::pair<std::string, bool>> found;
    std::size_t read = 0;
    for (; entry != fs::directory_iterator() && read < MostDirectoryEntriesRead; entry.increment(error), ++read) {
        if (error)
            throw unreadableDirectory(error);
        std::string name = entry->path().filename().string();
        if (name.starts_with('.'))
            continue;
        std::error_code typeError;
        found.emplace_back(std::move(name), entry->is_directory(typeError));
    }
    if (error)
        throw unreadableDirectory(error);
    DirectoryEntries entries;
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        if (error)
            throw unreadableDirectory(error);
        if (!entry->path().filename().string().starts_with('.'))
            ++entries.leftOut;
    }
    if (error)
        throw unreadableDirectory(error);

    std::sort(found.begin(), found.end());
    entries.listed.reserve(found.size());
    for (const auto& [systemName, isDirectory] : found) {
        const std::string name = shownFileName(systemName, fileNames);
        entries.listed.push_back(isDirectory ? "[" + name + "]" : name);
    }
    return entries;
}

std::vector<std::string> wideListingRows(const std::vector<std::string>& entries, std::size_t columns)
{
    std::size_t widest = 0;
    for (const std::string& entry : entries)
        widest = std::max(widest, entry.size());
    const std::size_t columnWidth = widest + ColumnGap;
    const std::size_t perRow = std::max<std::size_t>(1, (columns + ColumnGap) / columnWidth);

    std::vector<std::string> rows;
    for (std::size_t first = 0; first < entries.size(); first += perRow) {
        std::string row;
        const std::size_t last = std::min(entries.size(), first + perRow);
        for (std::size_t index = first; index < last; ++index) {
            row += entries[index];
            if (index + 1 < last)
                row.append(columnWidth - entries[index].size(), ' ');
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
