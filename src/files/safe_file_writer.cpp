#include "files/safe_file_writer.h"

#include "files/file_lock.h"
#include "files/os_failure.h"
#include "files/unique_fd.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <iterator>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// The kernel's rules for sticky directories anyone may write to (protected-symlinks and
// protected-regular): another user may have planted a link or a file there, so only one that
// belongs to the user or to the directory's owner is followed or rewritten.
std::string directoryOf(const std::string& name)
{
    const auto slash = name.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

bool mayTrust(int directory, uid_t owner)
{
    struct stat status {};
    if (::fstat(directory, &status) != 0)
        throw failureFromErrno(errno);
    const bool shared = (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
    return !shared || owner == ::geteuid() || owner == status.st_uid;
}

// The parts of a name between its slashes, the last one first.
std::vector<std::string> partsLastFirst(std::string_view name)
{
    std::vector<std::string> parts;
    while (!name.empty()) {
        const auto slash = name.find_last_of('/');
        const std::string_view part = slash == std::string_view::npos ? name : name.substr(slash + 1);
        if (!part.empty() && part != ".")
            parts.emplace_back(part);
        name = slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
    }
    return parts;
}

std::string joined(const std::string& directory, const std::string& part)
{
    if (directory.empty())
        return part;
    return directory.back() == '/' ? directory + part : directory + "/" + part;
}

// The directory above a name that holds no link: its last part gone, or ".." added where the
// name leaves no part to take away.
std::string parentIn(const std::string& followed)
{
    if (followed.empty())
        return "..";
    if (followed == "/")
        return followed;
    const auto slash = followed.find_last_of('/');
    const std::string last = slash == std::string::npos ? followed : followed.substr(slash + 1);
    if (last == "..")
        return followed + "/..";
    if (slash == std::string::npos)
        return "";
    return slash == 0 ? "/" : followed.substr(0, slash);
}

Failure pathNotFound()
{
    return Failure(FailureKind::PathNotFound, "Path not found", errorDescription(ENOENT));
}

UniqueFd openedWithoutFollowing(int directory, const char* name, int flags = 0)
{
    return UniqueFd(::openat(directory, name, O_PATH | O_NOFOLLOW | O_CLOEXEC | flags));
}

bool isShared(int directory)
{
    struct stat status {};
    if (::fstat(directory, &status) != 0)
        throw failureFromErrno(errno);
    return (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
}

// A name resolved to the directory its last part stands in, held open, and that last part; the
// same as a path that holds no link; and whether a sticky directory anyone may write to, where
// another user may put a link in the place of what was looked at, is on the way.
struct ResolvedName {
    UniqueFd directory;
    std::string last;
    std::string path;
    bool throughSharedDirectory = false;
};

// Every directory on the way is opened relative to the one before it, never by a path, so that a
// link put in the place of one after it was looked at is never followed; a symbolic link on the
// way, the last part included, is read through a descriptor of the link itself and followed only
// as the kernel's protected-symlinks rule would follow it. A link to a file that does not exist
// yet gives the name the file will be created under; a directory missing on the way is
// PathNotFound.
ResolvedName resolvedName(const std::string& name)
{
    constexpr int MostLinks = 40; // the kernel's own bound before ELOOP
    int links = 0;
    ResolvedName resolved;
    // What is followed so far holds no link, so ".." after it goes one directory up in it.
    std::string followed = name.front() == '/' ? "/" : "";
    UniqueFd directory(::open(followed.empty() ? "." : "/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!directory)
        throw failureFromErrno(errno);
    std::vector<std::string> toGo = partsLastFirst(name);
    while (!toGo.empty()) {
        std::string part = std::move(toGo.back());
        toGo.pop_back();
        resolved.throughSharedDirectory = resolved.throughSharedDirectory || isShared(directory.get());
        struct stat status {};
        if (::fstatat(directory.get(), part.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || !toGo.empty())
                throw errno == ENOENT ? pathNotFound() : failureFromErrno(errno);
            return {std::move(directory), part, joined(followed, part), resolved.throughSharedDirectory};
        }
        // The last part, when it is no link, takes no descriptor of its own.
        if (toGo.empty() && !S_ISLNK(status.st_mode))
            return {std::move(directory), part, joined(followed, part), resolved.throughSharedDirectory};
        // What is followed is what the descriptor holds, whatever took the name since.
        UniqueFd entry = openedWithoutFollowing(directory.get(), part.c_str());
        if (!entry || ::fstat(entry.get(), &status) != 0)
            throw errno == ENOENT ? pathNotFound() : failureFromErrno(errno);
        if (S_ISLNK(status.st_mode)) {
            if (!mayTrust(directory.get(), status.st_uid))
                throw failureFromErrno(EACCES);
            if (++links > MostLinks)
                throw failureFromErrno(ELOOP);
            std::vector<char> target(PATH_MAX + 1);
            const ssize_t length = ::readlinkat(entry.get(), "", target.data(), target.size());
            if (length < 0)
                throw failureFromErrno(errno);
            if (static_cast<std::size_t>(length) >= target.size())
                throw failureFromErrno(ENAMETOOLONG);
            const std::string_view pointedAt(target.data(), static_cast<std::size_t>(length));
            if (pointedAt.front() == '/') {
                followed = "/";
                directory = openedWithoutFollowing(AT_FDCWD, "/", O_DIRECTORY);
                if (!directory)
                    throw failureFromErrno(errno);
            }
            std::vector<std::string> further = partsLastFirst(pointedAt);
            toGo.insert(toGo.end(), std::make_move_iterator(further.begin()), std::make_move_iterator(further.end()));
            continue;
        }
        if (toGo.empty())
            return {std::move(directory), part, joined(followed, part), resolved.throughSharedDirectory};
        if (!S_ISDIR(status.st_mode))
            throw failureFromErrno(ENOTDIR);
        followed = part == ".." ? parentIn(followed) : joined(followed, part);
        directory = std::move(entry);
    }
    return {std::move(directory), "", followed.empty() ? "." : followed, resolved.throughSharedDirectory};
}

Failure failureFrom(const std::system_error& error)
{
    const int number = error.code().value();
    // A missing directory is where the file was to be created.
    if (number == ENOENT)
        return Failure(FailureKind::PathNotFound, "Path not found", errorDescription(number));
    return failureFromErrno(number);
}

// The name beside the file under which a complete copy stands while the file is rewritten in
// place: the file's name with CopySuffix, and ".1", ".2" and so on while that is taken.
std::string linkCopyBeside(UnnamedFile& copy, const std::string& path)
{
    if (std::optional<std::string> name = copy.linkAsFirstFree(path + std::string(SafeFileWriter::CopySuffix)))
        return *name;
    throwErrno("link", EEXIST);
}

// The file the name leads to now, opened for writing and locked exclusively, so that no other
// program reads or replaces it until the lock goes with the descriptor; its state as locked in
// the status. Nothing when there is no file of the name. A file put in its place while the lock
// was awaited is the one opened and locked instead, so the name leads to the file locked.
UniqueFd lockedFileOf(const std::string& path, struct stat& status)
{
    constexpr int MostAttempts = 16; // each one a file put in place while the lock was awaited
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        UniqueFd file(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!file) {
            if (errno == ENOENT)
                return file;
            throw failureFromErrno(errno);
        }
        if (::fstat(file.get(), &status) != 0)
            throw failureFromErrno(errno);
        if (!S_ISREG(status.st_mode))
            throw notARegularFile(status.st_mode);
        lockFile(file.get(), LOCK_EX);
        struct stat named {};
        if (::fstat(file.get(), &status) != 0)
            throw failureFromErrno(errno);
        if (::stat(path.c_str(), &named) == 0 && named.st_dev == status.st_dev && named.st_ino == status.st_ino)
            return file;
    }
    throw lockedByAnotherProgram();
}

// Writes the bytes over the file's own, in place (the file held open and locked since the writer
// started), and makes them durable. Room for the bytes is taken before the complete copy is put
// beside it, so a full disk or a file-size limit fails with the file untouched and nothing left
// beside it. Once the file has been touched, a failure leaves the copy.
void rewriteInPlace(int file, const std::string& path, std::string_view bytes, UnnamedFile& copy)
{
    const auto size = static_cast<off_t>(bytes.size());
    if (size > 0 && ::fallocate(file, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP)
        throwErrno("fallocate");
    const std::string copyName = linkCopyBeside(copy, path);
    for (off_t offset = 0; offset < size;) {
        const ssize_t written =
            ::pwrite(file, bytes.data() + offset, bytes.size() - static_cast<std::size_t>(offset), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throwErrno("write");
        }
        offset += written;
    }
    if (::ftruncate(file, size) != 0)
        throwErrno("ftruncate");
    if (::fsync(file) != 0)
        throwErrno("fsync");
    ::unlink(copyName.c_str());
}

} // namespace

SafeFileWriter::SafeFileWriter(const std::string& name)
{
    if (name.empty())
        throw noFileName();
    if (name.back() == '/')
        throw failureFromErrno(EISDIR);
    ResolvedName resolved = resolvedName(name);
    std::string directory;
    if (resolved.throughSharedDirectory) {
        // Through the descriptor's entry under /proc every later step reaches the directory
        // resolved, whatever another user puts in the place of one on the way meanwhile.
        directory_ = std::move(resolved.directory);
        directory = "/proc/self/fd/" + std::to_string(directory_.get());
        target_ = directory + "/" + resolved.last;
    } else {
        // Nobody else may change what is on the way: the path, which takes no descriptor.
        resolved.directory.reset();
        target_ = resolved.path;
        directory = directoryOf(target_);
    }

    unsigned mode = 0;
    struct stat existing {};
    if (::stat(target_.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode))
            throw notARegularFile(existing.st_mode);
        if (::access(target_.c_str(), W_OK) != 0)
            throw failureFromErrno(errno);
        replaced_ = lockedFileOf(target_, existing);
    } else if (errno != ENOENT) {
        throw failureFromErrno(errno);
    }
    if (replaced_) {
        mode = static_cast<unsigned>(existing.st_mode) & 07777U;
        owner_ = Owner{existing.st_uid, existing.st_gid};
        replacedIdentity_ = identityFrom(existing);
        rewritesInPlace_ = existing.st_nlink > 1;
    } else {
        mode = modeForNewFiles();
    }

    if (isRemovedDirectory(directory))
        throw removedDirectory();
    try {
        file_ = std::make_unique<UnnamedFile>(directory, mode);
    } catch (const std::system_error& error) {
        throw failureFrom(error);
    }
    // A file whose owner a new file cannot have (another user's, saved by a plain user) is
    // rewritten in place, so that it stays theirs with its group, mode and ACL.
    if (owner_ && !file_->keepOwner(owner_->user, owner_->group))
        rewritesInPlace_ = true;
    if (owner_ && rewritesInPlace_ && directory_ && !mayTrust(directory_.get(), owner_->user))
        throw failureFromErrno(EACCES);
    // The copy beside a file rewritten in place lacks the file's ACL, which may keep from others
    // what its mode alone would give them.
    if (rewritesInPlace_)
        file_->makePrivate();
}

SafeFileWriter::~SafeFileWriter() = default;

void SafeFileWriter::write(std::string_view bytes)
{
    if (!file_)
        throw Failure(FailureKind::General, "Bad file mode");
    try {
        file_->write(bytes);
        if (rewritesInPlace_)
            written_ += bytes;
    } catch (const std::system_error& error) {
        file_.reset();
        throw failureFrom(error);
    }
}

void SafeFileWriter::commit()
{
    if (!file_)
        throw Failure(FailureKind::General, "Bad file mode");
    // Whatever happens, the writer is done: an uncommitted file goes when it does.
    const std::unique_ptr<UnnamedFile> file = std::move(file_);
    try {
        if (owner_ && !rewritesInPlace_)
            file->keepAttributesOf(target_);
        file->finish();
        if (rewritesInPlace_) {
            // Another name of the file would keep the old figures were the name given a new file,
            // or the file would no longer be its owner's.
            rewriteInPlace(replaced_.get(), target_, written_, *file);
        } else if (owner_ || !file->linkAs(target_)) {
            // A name nobody has yet is taken without a moment under a temporary name.
            file->replace(target_);
        }
    } catch (const std::system_error& error) {
        throw failureFrom(error);
    }
}
