#pragma once

#include "codepage/file_name_spelling.h"

#include <string>
#include <string_view>

// A file's name, spelt once where it comes from and carried whole from there: the bytes the system
// knows the file by, which every open, look-up and kept copy uses, and the name as the program
// shows it (code page 437, "?" for what the locale cannot spell).
class FileName {
public:
    FileName() = default;
    // A name typed at a prompt, as the program holds text (code page 437).
    static FileName typed(std::string_view text, NameSpelling spelling);
    // A name as the system gave it (the command line, a directory entry), its bytes kept as they are.
    static FileName fromSystem(std::string_view bytes, NameSpelling spelling);

    // As the system spells it.
    const std::string& bytes() const { return bytes_; }
    // As the screen shows it.
    const std::string& shown() const { return shown_; }
    // What the system opens: the bytes, with a leading "~/" in the home directory.
    const std::string& path() const { return path_; }
    bool empty() const { return bytes_.empty(); }

    // Two names are one when the system spells them alike.
    bool operator==(const FileName& other) const { return bytes_ == other.bytes_; }

private:
    FileName(std::string bytes, NameSpelling spelling);

    std::string bytes_;
    std::string shown_;
    std::string path_;
};
