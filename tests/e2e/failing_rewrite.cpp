// Loaded into the program with LD_PRELOAD: writing over a file in place (pwrite) fails as on a
// disk that reports an I/O error, while every other write goes through.
#undef _FORTIFY_SOURCE // its inline form of pwrite would stand in this one's way

#include <cerrno>
#include <cstddef>
#include <sys/types.h>

extern "C" ssize_t pwrite(int, const void*, std::size_t, off_t)
{
    errno = EIO;
    return -1;
}
