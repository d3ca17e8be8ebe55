/*
 * Makes a uniquely named directory for a test and removes it with its contents when the object
 * goes.
 */
#include "e2e/scratch_directory.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace e2e {

ScratchDirectory::ScratchDirectory(const std::string& prefix)
{
    // mkdtemp writes the final name over the six X characters, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot make a directory like " + pattern);
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace e2e
