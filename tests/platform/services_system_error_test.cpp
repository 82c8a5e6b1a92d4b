// SPDX-License-Identifier: GPL-3.0-or-later
// The system's wording for the errors behind the file messages.
#include "platform/system_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>

namespace jubelio::platform {
namespace {

// The C locale is forced so the system's messages come in the untranslated wording the table
// expects. Numbers the system does not know, 99999 and negative ones, must give an empty string.
TEST(SystemErrorTextTest, GivesTheSystemsWording) {
    std::setlocale(LC_ALL, "C");
    struct Case {
        int error;
        const char* text;
    };
    const Case cases[] = {
        {ENOENT, "No such file or directory"},
        {ENOMEDIUM, "No medium found"},
        {EACCES, "Permission denied"},
        {EROFS, "Read-only file system"},
        {ENOSPC, "No space left on device"},
        {99999, ""},
        {-1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetSystemErrorText(c.error), c.text) << "errno " << c.error;
    }
}

} // namespace
} // namespace jubelio::platform
