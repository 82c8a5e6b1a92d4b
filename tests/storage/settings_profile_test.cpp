// SPDX-License-Identifier: GPL-3.0-or-later
// The settings profile: where it lives, reading a value by the profile's matching rules, and
// storing one with the safe save that also writes the register.
#include "storage/settings_profile.h"

#include "storage_test_support.h"
#include "tests/support/unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace jubelio {
namespace {

using test::ScopedEnv;

TEST(SettingsProfile, PathFollowsTheEnvironment) {
    ScopedEnv home("HOME", "/home/anna");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/etc/xdg-anna");
        EXPECT_EQ(SettingsProfilePath(), "/etc/xdg-anna/jubelio.ini");
    }
    {
        ScopedEnv relative("XDG_CONFIG_HOME", "relative/config");
        EXPECT_EQ(SettingsProfilePath(), "/home/anna/.config/jubelio.ini");
    }
    ScopedEnv unset("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(SettingsProfilePath(), "/home/anna/.config/jubelio.ini");
}

TEST(SettingsProfile, ValuesByTheProfileRules) {
    test::TempDir dir;
    const std::string path = dir / "jubelio.ini";
    test::WriteBytes(path, "LANG=X\n[Other]\nLANG=O\n\n[ mjub ]\r\n  Lang\t= N o \r\nLANG=2\n"
                           "[MJUB]\nLANG=3\n[Empty]\nLANG=\n");
    struct Case {
        const char* name;
        std::string_view section, key, expected;
    };
    for (const Case& c : std::vector<Case>{{"first_match", "MJUB", "LANG", "N o"},
                                           {"other_section", "other", "lang", "O"},
                                           {"empty_value", "Empty", "LANG", ""},
                                           {"missing_key", "MJUB", "NONE", "default"},
                                           {"missing_section", "Nowhere", "LANG", "default"}}) {
        EXPECT_EQ(ReadProfileValue(path, c.section, c.key, "default"), c.expected) << c.name;
    }
    EXPECT_EQ(ReadProfileValue(dir / "absent.ini", "MJUB", "LANG", "d"), "d");
}

TEST(SettingsProfile, StoringGoesThroughTheSafeSave) {
    test::TempDir dir;
    const std::string real = dir / "real.ini";
    const std::string link = dir / "jubelio.ini";
    test::WriteBytes(real, "# kept\n[MJUB]\nLANG=E\n");
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    std::filesystem::create_symlink("real.ini", link);
    ASSERT_EQ(StoreProfileValue(link, "mjub", "lang", "N"), 0);
    // The link stays a link, and the file it names gets the new contents with its mode kept.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(test::ReadBytes(real), "# kept\n[MJUB]\nlang=N\n");
    struct stat st {};
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // Missing folders are made; a value that cannot stand in an INI line is refused unwritten.
    const std::string deep = dir / "a/b/jubelio.ini";
    ASSERT_EQ(StoreProfileValue(deep, "MJUB", "LANG", "E"), 0);
    EXPECT_EQ(test::ReadBytes(deep), "[MJUB]\nLANG=E\n");
    EXPECT_NE(StoreProfileValue(deep, "MJUB", "LANG", "E\nF"), 0);
    EXPECT_EQ(test::ReadBytes(deep), "[MJUB]\nLANG=E\n");
}

// A profile that cannot be stored says why, so that the user can be told, and what was there
// stays as it was.
TEST(SettingsProfile, StoringThatFailsGivesTheReason) {
    test::TempDir dir;
    test::WriteBytes(dir / "file", "in the way");
    std::filesystem::create_directory(dir / "folder.ini");
    struct Case {
        const char* name;
        std::string path;
        std::string value;
        int error;
    };
    for (const Case& c : {
             Case{"a value with a line break", dir / "jubelio.ini", "E\nF", EINVAL},
             Case{"the profile is a folder", dir / "folder.ini", "N", EISDIR},
             Case{"a file where its folder should be", dir / "file/jubelio.ini", "N", ENOTDIR},
         }) {
        EXPECT_EQ(StoreProfileValue(c.path, "MJUB", "LANG", c.value), c.error) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "jubelio.ini"));

    // A write-protected profile, as an ordinary user.
    const std::string locked = dir / "locked";
    std::filesystem::create_directory(locked);
    test::WriteBytes(locked + "/jubelio.ini", "[MJUB]\nLANG=E\n");
    ASSERT_EQ(chmod((locked + "/jubelio.ini").c_str(), 0444), 0);
    test::GiveToRunner(dir.Path());
    test::GiveToRunner(locked);
    test::GiveToRunner(locked + "/jubelio.ini");
    test::RunUnprivileged([&] {
        EXPECT_EQ(StoreProfileValue(locked + "/jubelio.ini", "MJUB", "LANG", "N"), EACCES);
    });
    EXPECT_EQ(test::ReadBytes(locked + "/jubelio.ini"), "[MJUB]\nLANG=E\n");

    // A full disk.
    test::TmpfsMount disk("size=16k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.SkipReason();
    }
    test::WriteBytes(disk.Path() + "/filler", std::string(16 << 10, 'f'));
    EXPECT_EQ(StoreProfileValue(disk.Path() + "/jubelio.ini", "MJUB", "LANG", "N"), ENOSPC);
    EXPECT_FALSE(std::filesystem::exists(disk.Path() + "/jubelio.ini"));
}

TEST(SettingsProfile, StoredLanguage) {
    test::TempDir dir;
    ScopedEnv config("XDG_CONFIG_HOME", dir.Path());
    EXPECT_EQ(ReadStoredLanguage(), '\0');
    test::WriteBytes(dir / "jubelio.ini", "[MJUB]\nLANG=Norsk\n");
    EXPECT_EQ(ReadStoredLanguage(), 'N');
}

} // namespace
} // namespace jubelio
