// SPDX-License-Identifier: GPL-3.0-or-later
// The rescue file: where it goes, that it never replaces an earlier one, and its failures.
#include "storage/register_file.h"

#include "storage_test_support.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace jubelio {
namespace {

using test::ReadBytes;
using test::TempDir;

// Sets or clears an environment variable for one test and puts the old value back.
class EnvGuard {
public:
    EnvGuard(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvGuard() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

const std::regex kRescueName(R"(data-\d{8}-\d{6}(-\d+)?\.jub)");

void ExpectRescueIn(const std::string& directory, const RescueResult& result,
                    const std::string& bytes) {
    ASSERT_EQ(result.error, 0) << std::strerror(result.error);
    const std::string folder = directory + "/jubelio/";
    ASSERT_TRUE(result.path.starts_with(folder)) << result.path;
    EXPECT_TRUE(std::regex_match(result.path.substr(folder.size()), kRescueName)) << result.path;
    EXPECT_EQ(ReadBytes(result.path), bytes);
}

TEST(RescueFile, GoesToXdgDataHomeAndNeverReplacesAnEarlierOne) {
    TempDir dir;
    EnvGuard dataHome("XDG_DATA_HOME", (dir / "data/home").c_str());

    RescueResult first = WriteRescueFile("1001:first#1 1 1990#\r\n");
    ExpectRescueIn(dir / "data/home", first, "1001:first#1 1 1990#\r\n");
    RescueResult second = WriteRescueFile("1001:second#2 2 1990#\r\n");
    ExpectRescueIn(dir / "data/home", second, "1001:second#2 2 1990#\r\n");

    EXPECT_NE(first.path, second.path);
    EXPECT_EQ(ReadBytes(first.path), "1001:first#1 1 1990#\r\n");
}

TEST(RescueFile, WithoutAbsoluteXdgDataHomeGoesBelowHome) {
    for (const char* dataHome : {static_cast<const char*>(nullptr), "", "relative/share"}) {
        TempDir dir;
        EnvGuard home("HOME", dir.Path().c_str());
        EnvGuard xdg("XDG_DATA_HOME", dataHome);
        ExpectRescueIn(dir / ".local/share", WriteRescueFile("1001:abc\r\n"), "1001:abc\r\n");
    }
}

// A copy of another file than the register keeps that file's name and extension.
TEST(RescueFile, NamedAfterTheFileItCopies) {
    TempDir dir;
    EnvGuard dataHome("XDG_DATA_HOME", dir.Path().c_str());
    for (const auto& [name, pattern] : {std::pair{"birthdays.ics", R"(birthdays-\d{8}-\d{6}\.ics)"},
                                        {"jubelio.ini", R"(jubelio-\d{8}-\d{6}\.ini)"},
                                        {".hidden", R"(\.hidden-\d{8}-\d{6})"},
                                        {"plain", R"(plain-\d{8}-\d{6})"}}) {
        const RescueResult result = WriteRescueFile("contents", name);
        ASSERT_EQ(result.error, 0) << std::strerror(result.error);
        const std::string folder = dir / "jubelio/";
        ASSERT_TRUE(result.path.starts_with(folder)) << result.path;
        EXPECT_TRUE(std::regex_match(result.path.substr(folder.size()), std::regex(pattern)))
            << result.path;
        EXPECT_EQ(ReadBytes(result.path), "contents");
    }
}

TEST(RescueFile, FolderThatCannotBeMadeGivesTheError) {
    TempDir dir;
    test::WriteBytes(dir / "file", "in the way");
    EnvGuard dataHome("XDG_DATA_HOME", (dir / "file").c_str());
    RescueResult result = WriteRescueFile("1001:abc\r\n");
    EXPECT_EQ(result.error, ENOTDIR);
    EXPECT_TRUE(result.path.empty());
}

TEST(RescueFile, DiskFullLeavesNoCutFile) {
    test::TmpfsMount disk("size=64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.SkipReason();
    }
    EnvGuard dataHome("XDG_DATA_HOME", disk.Path().c_str());
    RescueResult result = WriteRescueFile(std::string(200 * 1024, 'x'));
    EXPECT_EQ(result.error, ENOSPC);
    EXPECT_TRUE(result.path.empty());
    EXPECT_TRUE(test::Entries(disk.Path() + "/jubelio").empty());
}

} // namespace
} // namespace jubelio
