#pragma once

#include "files/unique_fd.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// The permission bits a new file gets: 0666 less the process's umask.
unsigned modeForNewFiles();

// A file being written in a directory that has no name there until it is complete, so that a
// process killed while writing it leaves nothing behind. It is created unnamed (O_TMPFILE);
// where the file system cannot do that, under a hidden temporary name that is removed again
// unless the file is put in place. Replacing a name takes a hidden name for the moment between
// two system calls; hidden names left by a writer killed since are removed whenever a file is
// next created in that directory. Every error is thrown as std::system_error holding the errno
// of the failed call.
class UnnamedFile {
public:
    enum class Creation {
        UnnamedWherePossible,
        HiddenName, // what a file system without unnamed files gets
    };

    UnnamedFile(std::string directory, unsigned mode, Creation creation = Creation::UnnamedWherePossible);
    ~UnnamedFile(); // a file never put in place is removed
    UnnamedFile(const UnnamedFile&) = delete;
    UnnamedFile& operator=(const UnnamedFile&) = delete;

    void write(std::string_view bytes);
    // Hands the file to an owner and group, as far as the system allows this process to; when
    // the group cannot be kept, the group the file has instead is given no access. False when
    // the file cannot have the owner.
    bool keepOwner(uid_t owner, gid_t group);
    // Makes the file readable and writable by its owner alone, whatever mode it was created for.
    void makePrivate() { mode_ = 0600; }
    // Gives the file every extended attribute of the named file, its ACL included; one it cannot
    // be given is an error.
    void keepAttributesOf(const std::string& path);
    // Sets the mode and makes the content durable; call once all is written.
    void finish();

    // The paths name entries of the file's directory. Each syncs the directory once the name is
    // in place, through the descriptor of it opened with the file: a failed sync is a failure like
    // any other, but nothing else can fail once the name is there (short of descriptors, the
    // directory takes the file's own, which the file no longer needs). Nothing more is written
    // once the file has a name.

    // Gives the file the path only if nothing has it: false when it is taken. Never replaces
    // anything, even against another process taking the path at the same moment.
    bool linkAs(const std::string& path);
    // Gives the file the first of the path, "path.1", "path.2" ... "path.10000" that nothing has:
    // the one it took, or nothing when every one is taken.
    std::optional<std::string> linkAsFirstFree(const std::string& path);
    // Puts the file in place of whatever has the path.
    void replace(const std::string& path);

private:
    void create(Creation creation);
    bool linkWithoutReplacing(const std::string& path);
    void syncDirectory();

    std::string directory_;
    UniqueFd directoryHeld_; // for the sync once a name is in place; short of descriptors, only then
    unsigned mode_;
    UniqueFd file_;
    std::string temporaryName_; // only where the file system lacks unnamed files
};
