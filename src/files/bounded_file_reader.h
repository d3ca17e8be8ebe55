#pragma once

#include "files/unique_fd.h"

#include <cstddef>
#include <istream>
#include <streambuf>
#include <string>

// A regular file open for reading, of which at most a fixed number of bytes is ever read: the
// opening refuses a larger file at once from its size, and a file that grows while it is read
// ends at the bound. Opening never blocks, whatever has taken the name's place.
class BoundedFileReader : private std::streambuf, public std::istream {
public:
    // Throws the Failure of a name that cannot be opened, that names anything but a regular
    // file, or whose file is larger than the bound.
    BoundedFileReader(const std::string& name, std::size_t mostBytes);
    BoundedFileReader(const BoundedFileReader&) = delete;
    BoundedFileReader& operator=(const BoundedFileReader&) = delete;

private:
    std::streambuf::int_type underflow() override;

    UniqueFd file_;
    std::size_t bytesLeft_;
    char buffer_[4096];
};
