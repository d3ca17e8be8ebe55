#pragma once

#include <filesystem>
#include <string>

// A fresh directory under the system's temporary directory, removed with all it holds at the
// end. A test's own files go in one it works in: it is the current directory for its life. A
// directory shared with the programs a test runs is kept apart, the current directory left as
// it was.
class TemporaryDirectory {
public:
    enum class Use { AsCurrentDirectory, Apart };

    explicit TemporaryDirectory(Use use = Use::AsCurrentDirectory, const std::string& prefix = "tallorandivex-test");
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_; // the current directory to go back to; empty when apart
    std::filesystem::path path_;
};
