// SPDX-License-Identifier: GPL-3.0-or-later
// The real system calls behind the storage table.
#include "storage/sys_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace jubelio::sys {

namespace {

// ::open is variadic, so its address does not fit the table's three-argument pointer type. This
// wrapper gives it a fixed signature.
int OpenFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

// The initialisers are positional: their order must match the members of Calls.
const Calls kReal = {
    OpenFile, ::read,       ::write,     ::pwrite,    ::fsync,  ::close,
    ::fstat,  ::ftruncate,  ::fallocate, ::rename,    ::unlink, ::fchown,
    ::fchmod, ::flistxattr, ::fgetxattr, ::fsetxattr, ::syncfs,
};

const Calls* g_current = &kReal;

} // namespace

const Calls& Get() {
    return *g_current;
}

const Calls& Real() {
    return kReal;
}

// Each Override restores the table it replaced. Nested overrides must therefore end in reverse
// order of creation.
Override::Override(const Calls& calls) : m_previous(g_current) {
    g_current = &calls;
}

Override::~Override() {
    g_current = m_previous;
}

} // namespace jubelio::sys
