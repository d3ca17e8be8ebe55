#pragma once

#include <filesystem>
#include <string>

namespace e2e {

// A fresh directory under the temporary directory, its name starting with the prefix given,
// removed with all it holds at the end.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& prefix);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace e2e
