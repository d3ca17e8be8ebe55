#pragma once

#include <ctime>
#include <sys/stat.h>
#include <sys/types.h>

// What tells one state of a file on disk from another: a file put in place of another has its own
// device and inode, and one rewritten in place another size or modification time.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    std::time_t modifiedSeconds;
    long modifiedNanoseconds;

    bool operator==(const FileIdentity&) const = default;
    // The same file, whatever it holds now.
    bool isSameFileAs(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
};

inline FileIdentity identityFrom(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}
