#include "files/bounded_file_reader.h"

#include "failure/failure.h"
#include "files/os_failure.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

} // namespace

BoundedFileReader::BoundedFileReader(const std::string& name, std::size_t mostBytes)
    : std::istream(this), bytesLeft_(mostBytes)
{
    if (name.empty())
        throw noFileName();
    // Without O_NONBLOCK a FIFO put in the file's place would hold the open until a writer came.
    file_.reset(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file_)
        throw openingFailure(name, errno);
    // The file itself is checked, not whatever the name named a moment before.
    struct stat status {};
    if (::fstat(file_.get(), &status) != 0)
        throw failureFromErrno(errno);
    if (!S_ISREG(status.st_mode))
        throw notARegularFile(status.st_mode);
    if (static_cast<unsigned long long>(status.st_size) > mostBytes)
        throw Failure(FailureKind::General, "File too large", errorDescription(EFBIG));
}

std::streambuf::int_type BoundedFileReader::underflow()
{
    if (gptr() < egptr())
        return std::streambuf::traits_type::to_int_type(*gptr());
    const std::size_t wanted = std::min(sizeof buffer_, bytesLeft_);
    if (wanted == 0)
        return std::streambuf::traits_type::eof();
    ssize_t got = 0;
    do
        got = ::read(file_.get(), buffer_, wanted);
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        setstate(std::ios_base::badbit);
        return std::streambuf::traits_type::eof();
    }
    if (got == 0)
        return std::streambuf::traits_type::eof();
    bytesLeft_ -= static_cast<std::size_t>(got);
    setg(buffer_, buffer_, buffer_ + got);
    return std::streambuf::traits_type::to_int_type(*gptr());
}
