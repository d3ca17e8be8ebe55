/*
 * Reads and writes files in binary mode, so tests compare exact bytes, and evens out line ends and
 * directory order.
 */
#include "support/file_bytes.h"

#include <algorithm>
#include <fstream>
#include <iterator>

std::string readFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> fileNamesIn(const std::filesystem::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no set order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string withLineFeeds(std::string text)
{
    // After the erase, at stands on the line feed, so the search goes on from there; "a\r\nb"
    // becomes "a\nb".
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}
