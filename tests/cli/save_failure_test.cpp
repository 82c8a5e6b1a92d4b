// SPDX-License-Identifier: GPL-3.0-or-later
// The line the command line prints for a failed save: the reason, and after a failed in-place
// write whether the file holds its old bytes again and where the copy of them is.
#include "cli/save_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace jubelio::cli {
namespace {

TEST(SaveFailure, SaysWhereTheOldContentsAre) {
    struct Case {
        const char* name;
        SaveResult result;
        std::string text;
    };
    const std::string copy = "/home/u/.local/share/jubelio/b-20260101-080000.ics";
    auto result = [](int error, bool touched, bool back, std::string rescue, bool link) {
        SaveResult r;
        r.error = error;
        r.touched = touched;
        r.oldBytesBack = back;
        r.rescuePath = std::move(rescue);
        r.linkRefused = link;
        return r;
    };
    for (const Case& c : {
             Case{"untouched", result(ENOSPC, false, false, "", false),
                  "cannot write 'b.ics': No space left on device"},
             Case{"old bytes back", result(EIO, true, true, copy, false),
                  "cannot write 'b.ics': Input/output error; it holds its old contents again, "
                  "and a copy of them is in '" +
                      copy + "'"},
             Case{"cut", result(ENOSPC, true, false, copy, false),
                  "cannot write 'b.ics': No space left on device; it may be incomplete, and its "
                  "old contents are in '" +
                      copy + "'"},
             Case{"cut, nothing to copy", result(ENOSPC, true, false, "", false),
                  "cannot write 'b.ics': No space left on device; it may be incomplete"},
             Case{"another user's link", result(EACCES, false, false, "", true),
                  "cannot write 'b.ics': it is a symbolic link of another user, which is not "
                  "followed"},
         }) {
        EXPECT_EQ(SaveFailureText("b.ics", c.result), c.text) << c.name;
    }
}

} // namespace
} // namespace jubelio::cli
