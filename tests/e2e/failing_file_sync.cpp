// Loaded into the program with LD_PRELOAD: fsync of a regular file fails as on a disk that reports
// an I/O error, while every other fsync goes through. Which files, TALLORANDIVEX_FAILING_SYNC
// says: "new", a file not yet named (the new file of a save, before it takes the name); "linked",
// a file of more than one name (a file rewritten in place).
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>

extern "C" int fsync(int descriptor)
{
    const char* failing = std::getenv("TALLORANDIVEX_FAILING_SYNC");
    struct stat status {};
    if (failing != nullptr && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        ((std::strcmp(failing, "new") == 0 && status.st_nlink == 0) ||
         (std::strcmp(failing, "linked") == 0 && status.st_nlink > 1))) {
        errno = EIO;
        return -1;
    }
    using Fsync = int (*)(int);
    static const auto systemFsync = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return systemFsync(descriptor);
}
