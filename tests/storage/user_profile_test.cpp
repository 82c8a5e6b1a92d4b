// SPDX-License-Identifier: GPL-3.0-or-later
// The user's settings profile, jubelio.ini in the configuration folder: reading, writing and
// keeping what the program does not own.
#include "storage/settings_profile.h"

#include "storage_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace jubelio {
namespace {

// Each test gets its own temporary folder with XDG_CONFIG_HOME pointed at it, so
// SettingsProfilePath() names File(); the ScopedEnv member puts the old value back when the test
// ends.
class ProfileTest : public ::testing::Test {
protected:
    std::string File() const { return m_dir + "/jubelio.ini"; }
    // Binary mode writes the bytes exactly as given, so CR LF endings and bytes above 0x7F reach
    // the file unchanged.
    void Prepare(const std::string& content) const {
        std::ofstream(File(), std::ios::binary) << content;
    }
    // nullopt means the file could not be opened, which keeps an absent profile apart from an
    // empty one.
    std::optional<std::string> Content() const {
        std::ifstream in(File(), std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    test::TempDir m_home;
    // Members are built in the order they are declared: m_home must come first so that m_dir can
    // copy its path, and m_dir must come before m_configHome, which uses it.
    std::string m_dir = m_home.Path();
    test::ScopedEnv m_configHome{"XDG_CONFIG_HOME", m_dir};
};

struct ReadCase {
    const char* name;
    std::optional<std::string> file; // nullopt: no profile at all
    const char* expected;
};

// Reading finds LANG only inside a section named MJUB, with no regard to case or surrounding
// blanks; a present but empty value gives "" and not the default, and LANG under a later section
// does not count.
TEST_F(ProfileTest, ReadsTheValueOrTheDefault) {
    const ReadCase cases[] = {
        {"no profile", std::nullopt, "dflt"},
        {"no section", "[Other]\nLANG=N\n", "dflt"},
        {"no key", "[MJUB]\nLANGUAGE=N\n", "dflt"},
        {"value N", "[MJUB]\nLANG=N\n", "N"},
        {"empty value is not the default", "[MJUB]\nLANG=\n", ""},
        {"names ignore case, blanks around", "[ mjub ]\n  lang =  No \n", "No"},
        {"CR LF line ends", "[MJUB]\r\nLANG=E\r\n", "E"},
        {"last line without line end", "[MJUB]\nLANG=E", "E"},
        {"key of a later section", "[MJUB]\nX=1\n[Other]\nLANG=N\n", "dflt"},
        {"Windows-1252 bytes", "[MJUB]\nLANG=\xF8\x80\n", "\xF8\x80"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's profile; the result is ignored because on the first case and
        // after the "no profile" case there is no file to remove.
        std::remove(File().c_str());
        if (c.file) {
            Prepare(*c.file);
        }
        EXPECT_EQ(ReadProfileValue(SettingsProfilePath(), "MJUB", "LANG", "dflt"), c.expected);
    }
}

struct WriteCase {
    const char* name;
    std::optional<std::string> before;
    const char* value;
    std::string after;
};

// An existing entry is rewritten where it stands, with the key spelled as passed, so "lang=N"
// becomes "LANG=E"; a missing key goes after its section's last entry and before the blank line; a
// missing section is appended after a blank line with LF endings, even in a CR LF file.
TEST_F(ProfileTest, WritesTheEntryAndKeepsEverythingElse) {
    const WriteCase cases[] = {
        {"new profile", std::nullopt, "N", "[MJUB]\nLANG=N\n"},
        {"empty value", std::nullopt, "", "[MJUB]\nLANG=\n"},
        {"replaced in place", "; mine\n[MJUB]\nA=1\nlang=N\nB=2\n", "E",
         "; mine\n[MJUB]\nA=1\nLANG=E\nB=2\n"},
        {"added at the end of its section", "[MJUB]\nA=1\n\n[Other]\nLANG=x\n", "N",
         "[MJUB]\nA=1\nLANG=N\n\n[Other]\nLANG=x\n"},
        {"new section after the others", "[Other]\r\nK=v\r\n", "E",
         "[Other]\r\nK=v\r\n\n[MJUB]\nLANG=E\n"},
        {"bytes stored as they are", std::nullopt, "\xF8\x80\xE5", "[MJUB]\nLANG=\xF8\x80\xE5\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(File().c_str());
        if (c.before) {
            Prepare(*c.before);
        }
        ASSERT_EQ(StoreProfileValue(SettingsProfilePath(), "MJUB", "LANG", c.value), 0);
        EXPECT_EQ(Content(), c.after);
        // Reading back must give the value just stored, including the empty one and the raw bytes.
        EXPECT_EQ(ReadProfileValue(SettingsProfilePath(), "MJUB", "LANG", "dflt"), c.value);
    }
}

// A line break in the value, '=' in the key, ']' in the section name and an empty key are each
// refused with a nonzero result, and after all four attempts the file still holds exactly its
// original bytes.
TEST_F(ProfileTest, RefusesWhatCannotStandInALineAndLeavesTheFile) {
    const std::string before = "[MJUB]\nLANG=N\n";
    Prepare(before);
    EXPECT_NE(StoreProfileValue(SettingsProfilePath(), "MJUB", "LANG", "E\n[Evil]"), 0);
    EXPECT_NE(StoreProfileValue(SettingsProfilePath(), "MJUB", "LA=NG", "E"), 0);
    EXPECT_NE(StoreProfileValue(SettingsProfilePath(), "MJ]UB", "LANG", "E"), 0);
    EXPECT_NE(StoreProfileValue(SettingsProfilePath(), "MJUB", "", "E"), 0);
    EXPECT_EQ(Content(), before);
}

// Storing creates both missing folders of the nested configuration path.
TEST_F(ProfileTest, CreatesTheDirectoryAndFailsWhereNoneCanBe) {
    const std::string nested = m_dir + "/new/config";
    test::ScopedEnv nestedHome("XDG_CONFIG_HOME", nested);
    ASSERT_EQ(StoreProfileValue(SettingsProfilePath(), "MJUB", "LANG", "N"), 0);
    EXPECT_EQ(ReadProfileValue(SettingsProfilePath(), "MJUB", "LANG", ""), "N");

    // File() is built from m_dir and not from the environment, so this puts a regular file in the
    // test folder, and the next path runs through it, where no folder can be made.
    Prepare("not a directory");
    const std::string underFile = File() + "/sub";
    test::ScopedEnv homeUnderFile("XDG_CONFIG_HOME", underFile);
    EXPECT_NE(StoreProfileValue(SettingsProfilePath(), "MJUB", "LANG", "N"), 0);
}

// With HOME set to the test folder, an unset, empty or relative XDG_CONFIG_HOME all fall back to
// HOME/.config; only an absolute value is used as given.
TEST_F(ProfileTest, LivesInTheConfigurationDirectory) {
    test::ScopedEnv home("HOME", m_dir);
    struct Case {
        const char* configHome; // nullptr: unset
        std::string expected;
    };
    const Case cases[] = {
        {nullptr, m_dir + "/.config/jubelio.ini"},
        {"", m_dir + "/.config/jubelio.ini"},
        {"relative/dir", m_dir + "/.config/jubelio.ini"},
        {"/somewhere/else", "/somewhere/else/jubelio.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configHome != nullptr ? c.configHome : "unset");
        // This ScopedEnv ends with each pass of the loop, so every case starts again from the
        // fixture's value.
        test::ScopedEnv configHome("XDG_CONFIG_HOME", c.configHome != nullptr
                                                          ? std::optional<std::string>(c.configHome)
                                                          : std::nullopt);
        EXPECT_EQ(SettingsProfilePath(), c.expected);
    }
    // With the variable unset, storing has to create HOME/.config, which does not yet exist in the
    // fresh folder, and the file must then be found there.
    test::ScopedEnv noConfigHome("XDG_CONFIG_HOME", std::nullopt);
    ASSERT_EQ(StoreProfileValue(SettingsProfilePath(), "MJUB", "LANG", "E"), 0);
    std::ifstream written(m_dir + "/.config/jubelio.ini");
    EXPECT_TRUE(written.good());
}

} // namespace
} // namespace jubelio
