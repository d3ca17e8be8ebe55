#include "files/unnamed_file.h"

#include "files/extended_attributes.h"
#include "files/os_failure.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// What open() reports for O_TMPFILE on a file system or kernel without it.
bool lacksUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Every name a file is given before it is put in place begins so, followed by the number of the
// process that gave it and a dash: the name tells whether its writer still runs.
constexpr std::string_view HiddenPrefix = ".tallorandivex-";

std::string hiddenPrefixIn(const std::string& directory)
{
    return directory + "/" + std::string(HiddenPrefix) + std::to_string(::getpid()) + "-";
}

std::string hiddenNameIn(const std::string& directory, std::mt19937_64& random)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = hiddenPrefixIn(directory);
    for (int i = 0; i < 6; ++i)
        name += Letters[random() % (sizeof Letters - 1)];
    return name;
}

bool runs(pid_t process)
{
    return ::kill(process, 0) == 0 || errno != ESRCH;
}

// Removes the hidden names left in the directory by writers killed while one stood (SIGKILL
// cannot be caught). As far as it can: a directory it cannot read is left as it is.
void removeNamesOfEndedWriters(const std::string& directory)
{
    DIR* entries = ::opendir(directory.c_str());
    if (entries == nullptr)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, HiddenPrefix.size()) != HiddenPrefix)
            continue;
        const std::string_view rest = name.substr(HiddenPrefix.size());
        pid_t writer = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), writer);
        if (error != std::errc() || end == rest.data() || *end != '-' || writer <= 0 || runs(writer))
            continue;
        ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

} // namespace

unsigned modeForNewFiles()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666U & ~static_cast<unsigned>(mask);
}

UnnamedFile::UnnamedFile(std::string directory, unsigned mode, Creation creation)
    : directory_(std::move(directory)), mode_(mode)
{
    // Opened before anything is created, so that a name once in place is never followed by a
    // failure to open its directory for the sync.
    directoryHeld_.reset(::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directoryHeld_ && errno != EMFILE)
        throwErrno("open");
    removeNamesOfEndedWriters(directory_);
    try {
        create(creation);
    } catch (const std::system_error& error) {
        if (error.code().value() != EMFILE || !directoryHeld_)
            throw;
        // One descriptor left (`ulimit -n`): the directory, known to open, is let go, and opened
        // again for its sync in the file's own descriptor once the name is in place.
        directoryHeld_.reset();
        create(creation);
    }
}

void UnnamedFile::create(Creation creation)
{
    if (creation == Creation::UnnamedWherePossible) {
        // Private until finish(): nobody can open it while it is being written.
        file_.reset(::open(directory_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        if (file_)
            return;
        if (!lacksUnnamedFiles(errno))
            throwErrno("open");
    }
    std::string pattern = hiddenPrefixIn(directory_) + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    file_.reset(::mkostemp(buffer.data(), O_CLOEXEC));
    if (!file_)
        throwErrno("mkstemp");
    temporaryName_ = buffer.data();
}

UnnamedFile::~UnnamedFile()
{
    if (!temporaryName_.empty())
        ::unlink(temporaryName_.c_str());
}

void UnnamedFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file_.get(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throwErrno("write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool UnnamedFile::keepOwner(uid_t owner, gid_t group)
{
    if (::fchown(file_.get(), owner, group) == 0)
        return true;
    // A user may give a file to a group of their own but not to another user; where the group
    // cannot be kept, whoever the group the file has instead lets in must not get the access
    // meant for the file's own group.
    if (::fchown(file_.get(), static_cast<uid_t>(-1), group) != 0)
        mode_ &= ~070U;
    return owner == ::geteuid();
}

void UnnamedFile::keepAttributesOf(const std::string& path)
{
    copyExtendedAttributes(path, file_.get());
}

void UnnamedFile::finish()
{
    if (::fchmod(file_.get(), static_cast<mode_t>(mode_)) != 0)
        throwErrno("fchmod");
    if (::fsync(file_.get()) != 0)
        throwErrno("fsync");
}

bool UnnamedFile::linkWithoutReplacing(const std::string& path)
{
    if (!temporaryName_.empty()) {
        if (::link(temporaryName_.c_str(), path.c_str()) == 0)
            return true;
    } else {
        // AT_EMPTY_PATH needs a privilege; the descriptor's entry under /proc does not.
        if (::linkat(file_.get(), "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
            return true;
        const std::string self = "/proc/self/fd/" + std::to_string(file_.get());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
    }
    if (errno == EEXIST)
        return false;
    throwErrno("link");
}

bool UnnamedFile::linkAs(const std::string& path)
{
    if (!linkWithoutReplacing(path))
        return false;
    if (!temporaryName_.empty()) {
        ::unlink(temporaryName_.c_str());
        temporaryName_.clear();
    }
    syncDirectory();
    return true;
}

std::optional<std::string> UnnamedFile::linkAsFirstFree(const std::string& path)
{
    constexpr int MostSuffixes = 10'000;
    for (int suffix = 0; suffix <= MostSuffixes; ++suffix) {
        std::string name = suffix == 0 ? path : path + "." + std::to_string(suffix);
        if (linkAs(name))
            return name;
    }
    return std::nullopt;
}

void UnnamedFile::replace(const std::string& path)
{
    if (temporaryName_.empty()) {
        // A rename can only move a name, so the file gets a hidden one first, for as short a
        // time as two system calls take; a kill between them leaves it to the next writer here.
        std::mt19937_64 random(std::random_device{}());
        std::string hidden = hiddenNameIn(directory_, random);
        for (int attempt = 0; !linkWithoutReplacing(hidden); ++attempt) {
            if (attempt == 100)
                throwErrno("link", EEXIST);
            hidden = hiddenNameIn(directory_, random);
        }
        temporaryName_ = hidden;
    }
    if (::rename(temporaryName_.c_str(), path.c_str()) != 0)
        throwErrno("rename");
    temporaryName_.clear();
    syncDirectory();
}

void UnnamedFile::syncDirectory()
{
    if (!directoryHeld_) {
        // The file's own descriptor is done with once it has its name: the one it leaves free
        // takes the directory.
        file_.reset();
        directoryHeld_.reset(::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!directoryHeld_)
            throwErrno("open");
    }
    // EINVAL: a file system that has no way to sync a directory; there is nothing more to do.
    if (::fsync(directoryHeld_.get()) != 0 && errno != EINVAL)
        throwErrno("fsync");
}
