/*
 * Turns operating-system error numbers and file modes into Failures: the number picks the kind and
 * the message, and its description becomes the cause. throwErrno instead keeps the number in an
 * exception, for a caller to convert later.
 */
#include "files/os_failure.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <system_error>

std::string errorDescription(int error)
{
    // Unlike strerror, never translated: the screen shows code page 437 only.
    if (const char* description = ::strerrordesc_np(error))
        return description;
    return "Unknown error " + std::to_string(error);
}

Failure failureFromErrno(int error)
{
    std::string cause = errorDescription(error);
    switch (error) {
    case ENOENT:
        return Failure(FailureKind::FileNotFound, "File not found", std::move(cause));
    case ENOTDIR:
        return Failure(FailureKind::PathNotFound, "Path not found", std::move(cause));
    case EACCES:
    case EPERM:
    case EROFS:
        return Failure(FailureKind::PermissionDenied, "Permission denied", std::move(cause));
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return Failure(FailureKind::DiskFull, "Disk full", std::move(cause));
    case ENAMETOOLONG:
    case EISDIR:
    case EINVAL:
    case ELOOP:
        return Failure(FailureKind::BadFileName, "Bad file name", std::move(cause));
    // EIO, for one, ends here, with the cause "Input/output error".
    default:
        return Failure(FailureKind::General, "Device I/O error", std::move(cause));
    }
}

Failure notARegularFile(mode_t mode)
{
    // A directory gives "Is a directory", a FIFO or a device the fixed text.
    const std::string reason = S_ISDIR(mode) ? errorDescription(EISDIR) : "Not a regular file";
    return Failure(FailureKind::BadFileName, reason, reason);
}

bool isRemovedDirectory(const std::string& name)
{
    struct stat status {};
    // A removed directory still in use can be reached as ".", but its link count is zero; a name
    // stat() fails on gives false.
    return ::stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_nlink == 0;
}

Failure removedDirectory()
{
    return Failure(FailureKind::PathNotFound, "Path not found", std::string(RemovedDirectoryText));
}

Failure noFileName()
{
    return Failure(FailureKind::BadFileName, "Bad file name", "No file name given");
}

void throwErrno(const char* operation, int error)
{
    // The generic category keeps errno's own numbering, so code().value() can go straight to
    // failureFromErrno.
    throw std::system_error(error, std::generic_category(), operation);
}
