#pragma once

#include "files/file_channel.h"
#include "workspace/workspace.h"

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

// The data file: 35 delimited lines, the signature, the statement date, the account name and
// then slots 1 to 64 two to a line (text, amount, text, amount), computed totals included.
inline constexpr std::string_view DataFileSignature = "KIF";

// The longest text a data file may hold. With every text at most this long, even all double
// quotes (each written twice), a file written from what was loaded stays far below
// FileChannel::ReadLimit, so every file written loads again.
inline constexpr std::size_t MostDataFileTextBytes = 1024;

// The bytes of lines 1 to 35 for the workspace.
std::string dataFileText(const Workspace& workspace);

// Writes lines 1 to 35 from the workspace onto the channel, open for writing.
void writeDataFile(FileChannel& channel, const Workspace& workspace);

// Reads a whole data file: false, with the workspace untouched, when the first field is not the
// signature. After an accepted signature the 130 fields that follow go into the workspace, each
// stored the moment it is read; fields are taken one after another whatever line they stand
// on, and nothing after the last one is read. A field that cannot be read throws its Failure,
// as does a text longer than MostDataFileTextBytes, its reason placed within the line the field
// begins on ("line 7: number too large"), or for a file that ends too early "ends after line 12".
bool readDataFile(std::istream& in, Workspace& workspace);
// The same from the file open for reading on the channel, the reason placed within its name.
bool readDataFile(FileChannel& channel, Workspace& workspace);

// Puts what a data file holds (date, name, slots 1 to 64) from one workspace into another.
void takeStoredFigures(Workspace& into, const Workspace& from);
