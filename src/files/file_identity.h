#pragma once

#include <ctime>
#include <optional>
#include <string>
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
};

// The identity of the file a name (as the system spells it) names, links followed; nothing when
// the name names no file.
std::optional<FileIdentity> fileIdentity(const std::string& name);
