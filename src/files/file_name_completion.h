#pragma once

#include "codepage/file_name_spelling.h"

#include <string>

// A file name typed at a prompt (code page 437, as the program holds names), completed to the
// longest start shared by the names in its directory that start with what follows its last "/";
// a directory that is the only such name gets its "/". Names starting with "." take part only
// when what is typed starts with one. The name as typed when there is nothing to add.
std::string completedFileName(const std::string& typed, NameSpelling fileNames);
