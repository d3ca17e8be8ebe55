#pragma once

#include <string>

// Gives the open file every extended attribute of the named file that it can take: user
// attributes, the access ACL (system.posix_acl_access) and whatever else this process may set.
// An attribute the file system or the process's rights refuse is left out; a named file with no
// attributes, or on a file system without them, gives none.
void copyExtendedAttributes(const std::string& from, int toDescriptor);
