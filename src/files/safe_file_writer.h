#pragma once

#include "files/file_identity.h"
#include "files/output_sink.h"
#include "files/unique_fd.h"
#include "files/unnamed_file.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// Writes a file so that it is never left half-written in place of a good one: the bytes go to
// an unnamed file in the same directory, which is synced and only then put in place of the name
// on commit, and the directory is synced after. Destroyed uncommitted, or failing, it leaves any
// earlier file exactly as it was and no temporary behind. A name that is a symbolic link, or
// that has one on the way, writes the file the links lead to and keeps the links, except that in
// a sticky directory anyone may write to only a link of the user's own or of the directory's
// owner is followed (any other is refused as the kernel would refuse it). Where such a directory
// is on the way, each part of the name is opened relative to the directory before it and the
// directory the file stands in is held open, so that a link another user puts in the place of a
// directory after the save began is never followed. A file replaced keeps its mode, its extended
// attributes and ACL, its owner and, as far as the system allows, its group (a group it cannot
// keep takes the group's access with it). A file with more than one name (hard links), or whose
// owner a new file cannot be given, is rewritten in place instead, under an exclusive lock, so
// that every name shows the new bytes and the file stays its owner's, with a complete copy
// beside it until it holds them; in a sticky directory anyone may write to, only a file of the
// user's own or of the directory's owner is rewritten so (any other is refused). The file replaced
// is held locked exclusively from the start until it has been replaced, and it is the file the
// name leads to while it is locked: another program's write waits for this one, and finds the
// file it replaces changed.
class SafeFileWriter : public OutputSink {
public:
    explicit SafeFileWriter(const std::string& name);
    ~SafeFileWriter() override;
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Beside a file rewritten in place, a complete copy of the new file stands under the file's
    // name with this added (and ".1", ".2" ... while that is taken) while the file itself is
    // rewritten; a save cut short there leaves it.
    static constexpr std::string_view CopySuffix = ".tallorandivex-new";

    void write(std::string_view bytes) override;
    void commit() override;

    // The file this writer replaces, as it stands locked; nothing when the name leads to no file.
    const std::optional<FileIdentity>& replaced() const { return replacedIdentity_; }

private:
    struct Owner {
        uid_t user;
        gid_t group;
    };

    UniqueFd directory_;         // the directory the file stands in, every link on the way followed
    std::string target_;         // the file's name in it, through the directory's descriptor
    std::optional<Owner> owner_; // of the file being replaced
    UniqueFd replaced_;          // the file being replaced, locked until it is
    std::optional<FileIdentity> replacedIdentity_;
    std::unique_ptr<UnnamedFile> file_;
    bool rewritesInPlace_ = false; // the file has other names, or an owner a new file cannot have
    std::string written_;          // what a rewrite in place writes
};
