// Loaded into the program with LD_PRELOAD: an extended attribute, an ACL among them, cannot be
// given to an open file, as on a nearly full disk where there is no room for it.
#include <cerrno>
#include <cstddef>

extern "C" int fsetxattr(int, const char*, const void*, std::size_t, int)
{
    errno = ENOSPC;
    return -1;
}
