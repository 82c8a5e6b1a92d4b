// Reading the language from the settings profile without a window: the same file, the same
// matching rules as the window's profile.
#include "storage/settings_profile.h"

#include "storage_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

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

TEST(SettingsProfile, StoredLanguage) {
    test::TempDir dir;
    ScopedEnv config("XDG_CONFIG_HOME", dir.Path());
    EXPECT_EQ(ReadStoredLanguage(), '\0');
    test::WriteBytes(dir / "jubelio.ini", "[MJUB]\nLANG=Norsk\n");
    EXPECT_EQ(ReadStoredLanguage(), 'N');
}

} // namespace
} // namespace jubelio
