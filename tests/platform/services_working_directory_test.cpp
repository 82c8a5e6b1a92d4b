// SPDX-License-Identifier: GPL-3.0-or-later
// The working directory, file names in UTF-8, and the drive-letter rule for paths.
#include "platform/file_name.h"
#include "platform/working_directory.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/mount.h>

namespace jubelio::platform {
namespace {

namespace fs = std::filesystem;

// Valid UTF-8 names come back byte for byte. The decomposed name is not turned into normalization
// form C the way Qt text is, because changed bytes would name a different file.
TEST(FileNameTest, NamesInEveryScriptRoundTrip) {
    for (const char* text : {"data.jub", "Fødsel", "Łódź", "Ωμέγα", "Мир", "王", "a b\tc"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FromFileName(text), std::optional<std::string>(text));
    }
    // A decomposed name on disk stays the name of that file.
    EXPECT_EQ(FromFileName("Zoe\xCC\x88"), std::optional<std::string>("Zoe\xCC\x88"));
}

// A name that is not valid UTF-8 gives nullopt, not a string with replacement characters.
TEST(FileNameTest, NamesThatAreNotUtf8AreRefused) {
    EXPECT_FALSE(FromFileName("\xC5se").has_value()); // a Latin-1 name
    EXPECT_FALSE(FromFileName("bad\xFF").has_value());
}

// Each test works in its own temporary root. TearDown restores the starting working directory and
// clears the media-root override, so a failing test leaves neither behind for the next one.
class DirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_temp.isValid());
        m_root = m_temp.path().toStdString();
        m_start = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(m_start);
        SetMediaRootsForTesting(std::nullopt);
    }

    QTemporaryDir m_temp;
    std::string m_root;
    fs::path m_start;
};

// SetCurrentDirectory returns false on failure and leaves the working directory where it was.
// GetCurrentDirectory returns the same UTF-8 bytes it was given.
TEST_F(DirectoryTest, RemembersAndRestoresTheWorkingDirectory) {
    const std::string norwegian = m_root + "/Fødsel";
    fs::create_directory(norwegian);
    ASSERT_TRUE(SetCurrentDirectory(norwegian));
    EXPECT_EQ(fs::current_path(), fs::path(norwegian));
    EXPECT_EQ(GetCurrentDirectory(), norwegian);

    EXPECT_FALSE(SetCurrentDirectory(m_root + "/missing"));
    EXPECT_EQ(fs::current_path(), fs::path(norwegian));

    ASSERT_TRUE(SetCurrentDirectory(m_root));
    EXPECT_EQ(GetCurrentDirectory(), m_root);
}

// The directory exists and is current, but its name is not UTF-8, so GetCurrentDirectory answers
// nullopt.
TEST_F(DirectoryTest, ADirectoryWhoseNameIsNotUtf8IsNotObtained) {
    const std::string latin1 = m_root + "/\xC5se";
    fs::create_directory(latin1);
    fs::current_path(latin1);
    EXPECT_EQ(GetCurrentDirectory(), std::nullopt);
}

// Folders named with characters the code page cannot hold (Polish, Greek, Cyrillic) are
// remembered by their own bytes and come back whole.
TEST_F(DirectoryTest, AnyDirectoryIsRememberedByItsOwnNameAndComesBack) {
    // GetWorkingDirectoryName must return the folder's full path. After moving back to m_root,
    // SetWorkingDirectoryName with that string must reach the same folder. A missing folder gives
    // false.
    for (const char* name : {"micha\xC5\x82", "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1",
                             "\xD0\x9C\xD0\xB8\xD1\x80"}) {
        SCOPED_TRACE(name);
        const std::string folder = m_root + "/" + name;
        fs::create_directory(folder);
        fs::current_path(folder);
        const std::optional<std::string> remembered = GetWorkingDirectoryName();
        ASSERT_EQ(remembered, folder);
        fs::current_path(m_root);
        ASSERT_TRUE(SetWorkingDirectoryName(*remembered));
        EXPECT_EQ(fs::current_path(), fs::path(folder));
    }
    EXPECT_FALSE(SetWorkingDirectoryName(m_root + "/missing"));
}

// Expected result of ResolvePath for one input; onMedium puts the medium's path in front of
// fileName.
struct DriveCase {
    const char* path;
    const char* fileName; // below the medium when relative to it; nullptr: ENOMEDIUM
    bool onMedium;
};

TEST_F(DirectoryTest, DriveLettersLeadToTheFirstMedium) {
    // Two roots: the first has no directory at all, so the medium is the second root's first
    // directory by name; a plain file sorts first but is no medium.
    fs::create_directories(m_root + "/empty");
    // usb2 is made before usb1, so the result depends on sorting by name, not on creation order.
    fs::create_directories(m_root + "/media/usb2");
    fs::create_directories(m_root + "/media/usb1");
    std::ofstream(m_root + "/media/a_file") << "x";
    SetMediaRootsForTesting(std::vector<std::string>{m_root + "/empty", m_root + "/media"});
    const std::string medium = m_root + "/media/usb1";
    ASSERT_EQ(FindRemovableMedium(), medium);

    // Worked example: "B:\backup\old\data.jub" becomes medium + "/backup/old/data.jub". A and B,
    // in either case, map to the medium and backslashes become slashes; "A:data.jub" still gets a
    // slash. C and z give ENOMEDIUM. Without a drive letter the path is left as it is, backslashes
    // included, and a digit or ø before the colon is no drive letter.
    const DriveCase cases[] = {
        {"A:\\data.jub", "/data.jub", true},
        {"a:\\data.jub", "/data.jub", true},
        {"B:\\backup\\old\\data.jub", "/backup/old/data.jub", true},
        {"A:data.jub", "/data.jub", true},
        {"A:/dir/x.jub", "/dir/x.jub", true},
        {"A:\\Fødsel.jub", "/Fødsel.jub", true},
        {"C:\\data.jub", nullptr, false},
        {"z:data.jub", nullptr, false},
        {"data.jub", "data.jub", false},
        {"sub\\data.jub", "sub\\data.jub", false},
        {"/tmp/x.jub", "/tmp/x.jub", false},
        {"1:\\x.jub", "1:\\x.jub", false},
        {"ø:\\x.jub", "ø:\\x.jub", false},
        {"", "", false},
    };
    for (const DriveCase& c : cases) {
        SCOPED_TRACE(c.path);
        const ResolvedPath resolved = ResolvePath(c.path);
        // A null fileName marks a drive that is not mapped; only the error is checked.
        if (c.fileName == nullptr) {
            EXPECT_EQ(resolved.error, ENOMEDIUM);
            EXPECT_FALSE(resolved.ok());
        } else {
            EXPECT_EQ(resolved.error, 0);
            EXPECT_EQ(resolved.fileName, (c.onMedium ? medium : "") + c.fileName);
        }
    }

    // The resolved name really reaches the file on the medium.
    std::ofstream(medium + "/data.jub") << "1001:x#1 2 2000#\n";
    EXPECT_TRUE(std::ifstream(ResolvePath("A:\\data.jub").fileName).good());
}

// Three ways to have no medium: a root holding only a plain file, a root that does not exist, and
// no roots at all. In each, only a drive-letter path fails, while a plain name still resolves with
// error 0.
TEST_F(DirectoryTest, WithoutAMediumDriveAFails) {
    fs::create_directories(m_root + "/media");
    std::ofstream(m_root + "/media/not_a_directory") << "x";
    for (const auto& roots :
         {std::vector<std::string>{m_root + "/media"},
          std::vector<std::string>{m_root + "/missing"}, std::vector<std::string>{}}) {
        SetMediaRootsForTesting(roots);
        EXPECT_EQ(FindRemovableMedium(), std::nullopt);
        EXPECT_EQ(ResolvePath("A:\\data.jub").error, ENOMEDIUM);
        EXPECT_EQ(ResolvePath("data.jub").error, 0);
    }
}

// The test is skipped without the right to mount. The true argument turns on the mount-point rule,
// so a_plain, though it sorts first, is passed over for b_mounted. After unmounting, no medium is
// left.
TEST_F(DirectoryTest, OnlyAMountPointIsAMedium) {
    const std::string plain = m_root + "/media/a_plain";
    const std::string mounted = m_root + "/media/b_mounted";
    fs::create_directories(plain);
    fs::create_directories(mounted);
    if (mount("tmpfs", mounted.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "mounting a tmpfs is not allowed here (" << std::strerror(errno)
                     << "); the mount-point rule stays untested";
    }
    SetMediaRootsForTesting(std::vector<std::string>{m_root + "/media"}, true);
    EXPECT_EQ(FindRemovableMedium(), mounted);
    EXPECT_EQ(ResolvePath("A:\\data.jub").fileName, mounted + "/data.jub");
    umount(mounted.c_str());
    EXPECT_EQ(FindRemovableMedium(), std::nullopt);
}

} // namespace
} // namespace jubelio::platform
