#include "files/bounded_file_reader.h"

#include "failure/failure.h"
#include "files/file_lock.h"
#include "files/os_failure.h"
#include "files/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that changes under every one of these readings is another program's to finish first.
constexpr int MostReadings = 3;

// open() reports a missing directory on the way to the file like a missing file; only a file
// missing from a directory that exists is FileNotFound.
Failure openingFailure(const std::string& name, int error)
{
    const auto slash = name.find_last_of('/');
    if (error == ENOENT && slash != std::string::npos) {
        const std::string directory = slash == 0 ? "/" : name.substr(0, slash);
        struct stat status {};
        if (::stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            return Failure(FailureKind::PathNotFound, "Path not found", errorDescription(error));
    }
    return failureFromErrno(error);
}

// The open file's identity, once it is known to be a regular file within the bound.
FileIdentity checkedIdentity(int file, std::size_t mostBytes)
{
    struct stat status {};
    if (::fstat(file, &status) != 0)
        throw failureFromErrno(errno);
    if (!S_ISREG(status.st_mode))
        throw notARegularFile(status.st_mode);
    if (static_cast<unsigned long long>(status.st_size) > mostBytes)
        throw Failure(FailureKind::General, "File too large", errorDescription(EFBIG));
    return identityFrom(status);
}

// The file's bytes up to its size as it stood before; a file that has changed since is read again.
std::string readFromStart(int file, const FileIdentity& before)
{
    const auto size = static_cast<std::size_t>(before.size);
    std::string bytes(size, '\0');
    std::size_t length = 0;
    while (length < size) {
        const ssize_t got = ::pread(file, bytes.data() + length, size - length, static_cast<off_t>(length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw failureFromErrno(errno);
        if (got == 0)
            break;
        length += static_cast<std::size_t>(got);
    }
    bytes.resize(length);
    return bytes;
}

void requireOwnPrivateFile(int file)
{
    constexpr mode_t PrivateMode = 0600;
    struct stat status {};
    if (::fstat(file, &status) != 0)
        throw failureFromErrno(errno);
    if (status.st_uid != ::geteuid() || (status.st_mode & 07777) != PrivateMode)
        throw Failure(FailureKind::General, "Not a file of your own", "Not a private file of your own");
}

} // namespace

BoundedFileReader::BoundedFileReader(const std::string& name, std::size_t mostBytes, Accepted accepted)
    : std::istream(this)
{
    if (name.empty())
        throw noFileName();
    // Without O_NONBLOCK a FIFO put in the file's place would hold the open until a writer came.
    const UniqueFd file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file)
        throw openingFailure(name, errno);
    // The file itself is checked, not whatever the name named a moment before.
    checkedIdentity(file.get(), mostBytes);
    if (accepted == Accepted::OwnPrivateFile) {
        requireOwnPrivateFile(file.get());
        if (::flock(file.get(), LOCK_SH | LOCK_NB) != 0)
            throw errno == EWOULDBLOCK ? lockedByAnotherProgram() : failureFromErrno(errno);
    } else {
        lockFile(file.get(), LOCK_SH);
    }
    for (int reading = 1;; ++reading) {
        const FileIdentity before = checkedIdentity(file.get(), mostBytes);
        bytes_ = readFromStart(file.get(), before);
        if (checkedIdentity(file.get(), mostBytes) == before) {
            identity_ = before;
            break;
        }
        if (reading == MostReadings)
            throw Failure(FailureKind::General, "Bad file", "The file changed while it was read");
    }
    setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
}
