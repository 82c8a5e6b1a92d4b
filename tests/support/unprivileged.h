// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a piece of a test as an ordinary user, so that file permissions bind: as root the body
// runs in a child process that has dropped to `nobody`; otherwise it runs as it is. Failures in
// the child are printed there and make the parent's test fail.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <grp.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jubelio::test {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

inline bool RunningAsRoot() {
    return geteuid() == 0;
}

// Hands a folder the body is to use to the user it runs as.
inline void GiveToRunner(const std::string& path) {
    if (RunningAsRoot()) {
        ASSERT_EQ(chown(path.c_str(), kNobody, kNogroup), 0) << path;
    }
}

inline void RunUnprivileged(const std::function<void()>& body) {
    if (!RunningAsRoot()) {
        body();
        return;
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kNogroup) != 0 || setuid(kNobody) != 0) {
            _exit(3);
        }
        body();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged part ended by a signal";
    EXPECT_NE(WEXITSTATUS(status), 3) << "could not drop to nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (see above)";
}

} // namespace jubelio::test
