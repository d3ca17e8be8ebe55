#pragma once

#include "codepage/file_name_spelling.h"

#include <cstddef>
#include <string>
#include <vector>

// The most entries of a directory read for its listing, hidden ones counted: a directory that
// holds more is listed by the first entries the system gives, and the rest only counted.
inline constexpr std::size_t MostDirectoryEntriesRead = 4096;

struct DirectoryEntries {
    std::vector<std::string> listed;
    std::size_t leftOut = 0; // names past the bound, hidden ones not counted
};

// The names of the current directory but the hidden ones (starting with "."), as ls lists them,
// each in code page 437 as shownFileName gives it and directories shown as "[name]", in byte
// order of the names as the system spells them, and how many more there are past the bound. A
// directory that cannot be read is a general Failure.
DirectoryEntries directoryEntries(NameSpelling fileNames);

// The entries in aligned columns, as many to a row as fit in the given width (at least one).
std::vector<std::string> wideListingRows(const std::vector<std::string>& entries, std::size_t columns);
