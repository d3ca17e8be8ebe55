#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The whole file as bytes ("" when it cannot be read).
std::string readFileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);
// The text with each carriage return and line feed made a line feed alone.
std::string withLineFeeds(std::string text);
// The names of the entries of a directory, sorted.
std::vector<std::string> fileNamesIn(const std::filesystem::path& directory);
