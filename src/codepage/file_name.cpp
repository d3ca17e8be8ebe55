/*
 * Builds a file name from typed text or from the system's bytes; both ways end in one constructor
 * that derives the other forms.
 */
#include "codepage/file_name.h"

#include <utility>

// bytes_ must stay the first member declared, since shown_ and path_ are computed from it during
// initialisation.
FileName::FileName(std::string bytes, NameSpelling spelling)
    : bytes_(std::move(bytes)), shown_(shownFileName(bytes_, spelling)), path_(homePath(bytes_))
{
}

FileName FileName::typed(std::string_view text, NameSpelling spelling)
{
    return FileName(systemFileName(text, spelling), spelling);
}

FileName FileName::fromSystem(std::string_view bytes, NameSpelling spelling)
{
    return FileName(std::string(bytes), spelling);
}
