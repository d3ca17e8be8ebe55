/*
 * Sorts system error numbers into the program's failure kinds, so callers can react by kind
 * instead of by code.
 */
#include "files/os_failure.h"

#include <cerrno>

Failure failureFromErrno(int error)
{
    switch (error) {
    case ENOENT:
        return Failure(FailureKind::FileNotFound, "File not found");
    case ENOTDIR:
        return Failure(FailureKind::PathNotFound, "Path not found");
    case EACCES:
    case EPERM:
    case EROFS:
        return Failure(FailureKind::PermissionDenied, "Permission denied");
    // Size limits and quotas count as a full disk, since here too the bytes cannot be stored.
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return Failure(FailureKind::DiskFull, "Disk full");
    case ENAMETOOLONG:
    case EISDIR:
    case EINVAL:
    case ELOOP:
        return Failure(FailureKind::BadFileName, "Bad file name");
    // Codes without a case of their own, EIO among them, become a general failure.
    default:
        return Failure(FailureKind::General, "Device I/O error");
    }
}
