// SPDX-License-Identifier: GPL-3.0-or-later
// The rescue file: where it goes, that it never replaces an earlier one, and its failures.
#include "storage/register_file.h"

#include "storage_test_support.h"

#include <cerrno>
#include <optional>
#include <regex>
#include <string>

namespace jubelio {
namespace {

using test::ReadBytes;
using test::ScopedEnv;
using test::TempDir;

// The name has eight digits, a dash and six digits between "data-" and ".jub", and may carry an
// optional dash-and-digits part, so a rescue that needs a name other than an earlier one's still
// matches.
const std::regex kRescueName(R"(data-\d{8}-\d{6}(-\d+)?\.jub)");

void ExpectRescueIn(const std::string& directory, const RescueResult& result,
                    const std::string& bytes) {
    ASSERT_EQ(result.error, 0) << std::strerror(result.error);
    const std::string folder = directory + "/jubelio/";
    // This is an ASSERT because the substr below throws if the path is shorter than the folder
    // prefix.
    ASSERT_TRUE(result.path.starts_with(folder)) << result.path;
    EXPECT_TRUE(std::regex_match(result.path.substr(folder.size()), kRescueName)) << result.path;
    EXPECT_EQ(ReadBytes(result.path), bytes);
}

// Both writes go to the same folder. The second must get its own path and leave the first file's
// bytes as they were.
TEST(RescueFile, GoesToXdgDataHomeAndNeverReplacesAnEarlierOne) {
    TempDir dir;
    ScopedEnv dataHome("XDG_DATA_HOME", dir / "data/home");

    RescueResult first = WriteRescueFile("1001:first#1 1 1990#\r\n");
    ExpectRescueIn(dir / "data/home", first, "1001:first#1 1 1990#\r\n");
    RescueResult second = WriteRescueFile("1001:second#2 2 1990#\r\n");
    ExpectRescueIn(dir / "data/home", second, "1001:second#2 2 1990#\r\n");

    EXPECT_NE(first.path, second.path);
    EXPECT_EQ(ReadBytes(first.path), "1001:first#1 1 1990#\r\n");
}

TEST(RescueFile, WithoutAbsoluteXdgDataHomeGoesBelowHome) {
    // XDG_DATA_HOME is tried absent, empty and relative, and each case must fall back to
    // .local/share under HOME. A fresh TempDir per case keeps one case's files out of the next.
    for (const char* dataHome : {static_cast<const char*>(nullptr), "", "relative/share"}) {
        TempDir dir;
        ScopedEnv home("HOME", dir.Path());
        ScopedEnv xdg("XDG_DATA_HOME",
                      dataHome != nullptr ? std::optional<std::string>(dataHome) : std::nullopt);
        ExpectRescueIn(dir / ".local/share", WriteRescueFile("1001:abc\r\n"), "1001:abc\r\n");
    }
}

// A copy of another file than the register keeps that file's name and extension.
TEST(RescueFile, NamedAfterTheFileItCopies) {
    TempDir dir;
    ScopedEnv dataHome("XDG_DATA_HOME", dir.Path());
    // The stem and the extension keep their places around the digits. A leading-dot name or a name
    // without a dot gets no extension after the digits.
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
    // A plain file stands where XDG_DATA_HOME points, so making the jubelio folder below it fails
    // with ENOTDIR.
    test::WriteBytes(dir / "file", "in the way");
    ScopedEnv dataHome("XDG_DATA_HOME", dir / "file");
    RescueResult result = WriteRescueFile("1001:abc\r\n");
    EXPECT_EQ(result.error, ENOTDIR);
    EXPECT_TRUE(result.path.empty());
}

TEST(RescueFile, DiskFullLeavesNoCutFile) {
    // The 64k tmpfs cannot hold the 200 KiB written below. Where no such mount can be made, the
    // test is skipped.
    test::TmpfsMount disk("size=64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.SkipReason();
    }
    ScopedEnv dataHome("XDG_DATA_HOME", disk.Path());
    RescueResult result = WriteRescueFile(std::string(200 * 1024, 'x'));
    EXPECT_EQ(result.error, ENOSPC);
    EXPECT_TRUE(result.path.empty());
    // The failed write may not leave a partial rescue file behind in the jubelio folder.
    EXPECT_TRUE(test::Entries(disk.Path() + "/jubelio").empty());
}

} // namespace
} // namespace jubelio
