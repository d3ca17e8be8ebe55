#include "files/output_capture.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

namespace {

// Far more than a first line; what a child writes past it is refused.
constexpr off_t CapturedBytes = 4096;

} // namespace

OutputCapture::OutputCapture(const char* name)
{
    descriptor_.reset(::memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!descriptor_ || ::ftruncate(descriptor_.get(), CapturedBytes) != 0 ||
        ::fcntl(descriptor_.get(), F_ADD_SEALS, F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0)
        throw std::system_error(errno, std::generic_category(), name);
}

std::string OutputCapture::firstLine() const
{
    std::string text(static_cast<std::size_t>(CapturedBytes), '\0');
    ssize_t got = 0;
    do
        got = ::pread(descriptor_.get(), text.data(), text.size(), 0);
    while (got < 0 && errno == EINTR);
    text.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    // The file is zeros where nothing was written.
    text.resize(std::min(text.find('\n'), text.find('\0')));
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return text;
}
