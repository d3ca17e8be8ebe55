#pragma once

#include "files/file_identity.h"

#include <cstddef>
#include <istream>
#include <streambuf>
#include <string>

// A regular file read whole for reading, of which at most a fixed number of bytes is ever read:
// the opening refuses a larger file at once from its size. It is read under a shared lock, so a
// rewrite in place by this program waits for it, and read again while its size or modification
// time changed during the reading (another program rewrote it): what is read is the file as it
// stood at one moment. Opening never blocks, whatever has taken the name's place.
class BoundedFileReader : private std::streambuf, public std::istream {
public:
    // What the reader reads: any regular file, waiting a little for a lock another program holds
    // in its way; or only a file of the user's own that the user alone may read and write (mode
    // 0600, as the program writes its copies of unsaved work), refused at once when another
    // program holds it locked.
    enum class Accepted { AnyFile, OwnPrivateFile };

    // Throws the Failure of a name that cannot be opened, that names anything but a regular
    // file, whose file is larger than the bound, held locked by another program or changing
    // every time it is read, or is not what the reader accepts.
    BoundedFileReader(const std::string& name, std::size_t mostBytes, Accepted accepted = Accepted::AnyFile);
    BoundedFileReader(const BoundedFileReader&) = delete;
    BoundedFileReader& operator=(const BoundedFileReader&) = delete;

    // The file as it was while it was read.
    const FileIdentity& identity() const { return identity_; }

private:
    std::string bytes_;
    FileIdentity identity_{};
};
