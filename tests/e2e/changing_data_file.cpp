// Loaded into the program with LD_PRELOAD: a data file (a name ending in ".kif") read from its
// start has grown by a byte by the time the reading is done, as if another program that takes no
// lock were rewriting it, on as many readings as CHANGES_WHILE_READ says.
// The checked inline form of pread that fortified headers define would stand in this one's way.
#undef _FORTIFY_SOURCE

#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace {

int changesLeft = -1;

bool isDataFile(int descriptor)
{
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    char target[4096];
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    return length > 0 && std::string_view(target, static_cast<std::size_t>(length)).ends_with(".kif");
}

void growByAByte(int descriptor)
{
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const int writer = ::open(link.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (writer < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(writer, "x", 1);
    ::close(writer);
}

} // namespace

extern "C" ssize_t pread(int descriptor, void* buffer, std::size_t count, off_t offset)
{
    using Pread = ssize_t (*)(int, void*, std::size_t, off_t);
    static const auto systemPread = reinterpret_cast<Pread>(::dlsym(RTLD_NEXT, "pread"));
    if (changesLeft < 0) {
        const char* changes = std::getenv("CHANGES_WHILE_READ");
        changesLeft = changes != nullptr ? std::atoi(changes) : 0;
    }
    const ssize_t got = systemPread(descriptor, buffer, count, offset);
    if (offset == 0 && changesLeft > 0 && isDataFile(descriptor)) {
        --changesLeft;
        growByAByte(descriptor);
    }
    return got;
}
