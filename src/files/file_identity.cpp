#include "files/file_identity.h"

#include <sys/stat.h>

std::optional<FileIdentity> fileIdentity(const std::string& name)
{
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}
