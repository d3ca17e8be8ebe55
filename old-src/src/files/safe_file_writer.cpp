/*
 * Builds the new content in a temporary file and swaps it in by rename. The constructor checks the
 * target and creates the temporary, write() appends to it, and commit() makes it durable before
 * renaming. descriptor_ and temporaryName_ record what is still to be cleaned up; each is reset
 * once released, so the destructor can run after success or failure.
 */
#include "files/safe_file_writer.h"

#include "files/os_failure.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// "accounts/march" gives "accounts", "/march" gives "/", and "march" gives ".".
std::string directoryOf(const std::string& name)
{
    const auto slash = name.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

unsigned newFileMode()
{
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 yields
    // mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666U & ~static_cast<unsigned>(mask);
}

} // namespace

SafeFileWriter::SafeFileWriter(std::string name) : name_(std::move(name))
{
    if (name_.empty() || name_.back() == '/')
        throw Failure(FailureKind::BadFileName, "Bad file name");

    struct stat existing{};
    if (::stat(name_.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode))
            throw Failure(FailureKind::BadFileName, "Bad file name");
        // A rename needs write permission on the directory alone, so a read-only target would be
        // replaced without this check.
        if (::access(name_.c_str(), W_OK) != 0)
            throw failureFromErrno(errno);
        mode_ = static_cast<unsigned>(existing.st_mode) & 07777U;
    } else if (errno == ENOENT) {
        mode_ = newFileMode();
    } else {
        throw failureFromErrno(errno);
    }

    // Placed beside the target because rename() cannot cross file systems.
    std::string pattern = directoryOf(name_) + "/.tallorandivex-XXXXXX";
    // mkstemp() fills in the X characters in place, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    descriptor_ = ::mkstemp(buffer.data());
    if (descriptor_ < 0) {
        const int error = errno;
        // When creating a file, ENOENT means that the directory is missing, not the file.
        throw error == ENOENT ? Failure(FailureKind::PathNotFound, "Path not found") : failureFromErrno(error);
    }
    temporaryName_ = buffer.data();
}

SafeFileWriter::~SafeFileWriter()
{
    discardTemporary();
}

// Can be called repeatedly: the closed descriptor becomes -1 and the name is emptied, so a second
// call does nothing.
void SafeFileWriter::discardTemporary()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporaryName_.empty())
        ::unlink(temporaryName_.c_str());
    temporaryName_.clear();
}

void SafeFileWriter::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // Saved first because the close and unlink in the cleanup can overwrite errno.
            const int error = errno;
            discardTemporary();
            throw failureFromErrno(error);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SafeFileWriter::commit()
{
    int error = 0;
    // mkstemp() creates the file with owner-only access, so the intended mode is applied here.
    // Syncing before the rename keeps the name from pointing at data not yet on disk.
    if (::fchmod(descriptor_, static_cast<mode_t>(mode_)) != 0 || ::fsync(descriptor_) != 0)
        error = errno;
    if (::close(descriptor_) != 0 && error == 0)
        error = errno;
    // Reset even when close() failed, so that the cleanup does not close the same number twice.
    descriptor_ = -1;
    if (error == 0 && ::rename(temporaryName_.c_str(), name_.c_str()) != 0)
        error = errno;
    if (error != 0) {
        discardTemporary();
        throw failureFromErrno(error);
    }
    // The temporary now bears the final name; an empty entry leaves the destructor nothing to
    // unlink.
    temporaryName_.clear();
}
