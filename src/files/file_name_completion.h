#pragma once

#include "codepage/file_name.h"
#include "codepage/file_name_spelling.h"

#include <string>

// A file name typed at a prompt (code page 437, as the program holds names), completed to the
// longest start shared by the names in its directory, every one of them considered, as they are
// shown, that start with what follows its last "/"; a directory that is the only such name gets
// its "/". Names starting with "." take part only when what is typed starts with one. The name as
// typed when there is nothing to add, or the directory cannot be read to its end.
std::string completedFileName(const std::string& typed, NameSpelling fileNames);

// The file a name typed at a prompt names: the name spelt as typed, unless that names nothing and
// its directory holds exactly one name shown as typed (Latin-1's "lat\xE9.kif" is shown
// "lat?.kif" in UTF-8): that name, its bytes as they are.
FileName typedFileName(const std::string& typed, NameSpelling fileNames);
