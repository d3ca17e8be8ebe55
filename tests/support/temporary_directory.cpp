#include "support/temporary_directory.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TemporaryDirectory::TemporaryDirectory(Use use, const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot make a directory like " + pattern);
    path_ = pattern;
    if (use == Use::AsCurrentDirectory) {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
}

// A test may have taken its own permissions away from the directory; they are given back so that
// it can be removed.
TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    if (!previous_.empty())
        std::filesystem::current_path(previous_, ignored);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}
