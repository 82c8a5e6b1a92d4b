// The settings profile: where it lives, reading a value by the profile's matching rules, and
// storing one with the safe save that also writes the register.
#include "storage/settings_profile.h"

#include "storage_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace jubelio {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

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
    ASSERT_TRUE(WriteProfileValue(link, "mjub", "lang", "N"));
    // The link stays a link, and the file it names gets the new contents with its mode kept.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(test::ReadBytes(real), "# kept\n[MJUB]\nlang=N\n");
    struct stat st {};
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // Missing folders are made; a value that cannot stand in an INI line is refused unwritten.
    const std::string deep = dir / "a/b/jubelio.ini";
    ASSERT_TRUE(WriteProfileValue(deep, "MJUB", "LANG", "E"));
    EXPECT_EQ(test::ReadBytes(deep), "[MJUB]\nLANG=E\n");
    EXPECT_FALSE(WriteProfileValue(deep, "MJUB", "LANG", "E\nF"));
    EXPECT_EQ(test::ReadBytes(deep), "[MJUB]\nLANG=E\n");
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
