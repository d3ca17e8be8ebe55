#pragma once

#include "codepage/file_name.h"

#include <string_view>

// A file name under the C locale's spelling, where a name is its bytes.
inline FileName plainName(std::string_view bytes)
{
    return FileName::fromSystem(bytes, NameSpelling::Bytes);
}
