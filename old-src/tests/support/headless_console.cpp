/*
 * Reads rows of the screen model back as text, and gives tests a scratch directory and whole-file
 * reads and writes. TemporaryDirectory changes the current directory of the whole process, so
 * relative names resolve inside it, and nested objects must end in reverse order.
 */
#include "support/headless_console.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

std::string screenText(const Screen& screen, int row, int column, int length)
{
    std::string text;
    // Stops at the last column, so the result can be shorter than length.
    for (int c = column; c < column + length && c <= Screen::Columns; ++c)
        text += static_cast<char>(screen.readCell(row, c));
    return text;
}

std::string trimmedRow(const Screen& screen, int row)
{
    std::string text = screen.rowText(row);
    // For a blank row the search returns npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TemporaryDirectory::TemporaryDirectory() : previous_(std::filesystem::current_path())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tallorandivex-test-XXXXXX").string();
    // mkdtemp() replaces the X characters in place and needs a writable, null-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary directory");
    path_ = buffer.data();
    std::filesystem::current_path(path_);
}

TemporaryDirectory::~TemporaryDirectory()
{
    // The error_code overloads keep a failed clean-up from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    // Gives the owner access again, in case a test had withdrawn it, so that the contents can be
    // removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string readFileBytes(const std::filesystem::path& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
