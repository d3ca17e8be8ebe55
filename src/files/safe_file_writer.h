#pragma once

#include "files/output_sink.h"
#include "files/unnamed_file.h"

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

// Writes a file so that it is never left half-written in place of a good one: the bytes go to
// an unnamed file in the same directory, which is synced and only then put in place of the name
// on commit, and the directory is synced after. Destroyed uncommitted, or failing, it leaves any
// earlier file exactly as it was and no temporary behind. A name that is a symbolic link writes
// the file the link points at and keeps the link, except that in a sticky directory anyone may
// write to only a link of the user's own or of the directory's owner is followed (any other is
// refused as the kernel would refuse it); a file replaced keeps its mode and, as far as the
// system allows, its owner and group.
class SafeFileWriter : public OutputSink {
public:
    explicit SafeFileWriter(const std::string& name);
    ~SafeFileWriter() override;
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    void write(std::string_view bytes) override;
    void commit() override;

private:
    struct Owner {
        uid_t user;
        gid_t group;
    };

    std::string target_;         // the name with every symbolic link followed
    std::optional<Owner> owner_; // of the file being replaced
    std::unique_ptr<UnnamedFile> file_;
};
