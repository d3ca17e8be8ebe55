#pragma once

#include <string>

// Gives the open file every extended attribute of the named file: user attributes, the access
// ACL (system.posix_acl_access) and whatever else the file has. Throws the std::system_error of
// the first that the file cannot be given (no room for it on the disk, a right the process
// lacks), unless the file has it with that value already; a named file on a file system without
// attributes gives none.
void copyExtendedAttributes(const std::string& from, int toDescriptor);
