#pragma once

#include <filesystem>
#include <string>

// The whole file as bytes ("" when it cannot be read).
std::string readFileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);
