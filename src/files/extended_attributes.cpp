#include "files/extended_attributes.h"

#include "files/os_failure.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <sys/xattr.h>
#include <vector>

namespace {

// The call's answer for a buffer grown until the answer fits: the length, or -1.
template <typename Call>
ssize_t readGrowing(std::vector<char>& buffer, Call call)
{
    for (;;) {
        const ssize_t length = call(buffer.data(), buffer.size());
        if (length >= 0 || errno != ERANGE)
            return length;
        const ssize_t needed = call(nullptr, 0);
        if (needed < 0)
            return needed;
        buffer.resize(static_cast<std::size_t>(needed) + 1);
    }
}

// Whether the open file has the attribute with this value already: one the system gives every
// new file there (a security label) need not be set.
bool holds(int descriptor, const std::string& name, std::string_view value)
{
    std::vector<char> held(value.size() + 1);
    const ssize_t length = ::fgetxattr(descriptor, name.c_str(), held.data(), held.size());
    return length >= 0 && std::string_view(held.data(), static_cast<std::size_t>(length)) == value;
}

} // namespace

void copyExtendedAttributes(const std::string& from, int toDescriptor)
{
    std::vector<char> names(1024);
    const ssize_t namesLength =
        readGrowing(names, [&from](char* data, std::size_t size) { return ::listxattr(from.c_str(), data, size); });
    if (namesLength < 0 && errno == ENOTSUP)
        return;
    if (namesLength < 0)
        throwErrno("listxattr");
    std::vector<char> value(1024);
    std::string_view rest(names.data(), static_cast<std::size_t>(namesLength));
    while (!rest.empty()) {
        const std::string name(rest.substr(0, rest.find('\0')));
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
        const ssize_t valueLength = readGrowing(value, [&](char* data, std::size_t size) {
            return ::getxattr(from.c_str(), name.c_str(), data, size);
        });
        if (valueLength < 0 && errno == ENODATA) // removed since it was listed
            continue;
        if (valueLength < 0)
            throwErrno("getxattr");
        const std::string_view held(value.data(), static_cast<std::size_t>(valueLength));
        if (::fsetxattr(toDescriptor, name.c_str(), held.data(), held.size(), 0) != 0) {
            const int error = errno;
            if (!holds(toDescriptor, name, held))
                throwErrno("fsetxattr", error);
        }
    }
}
