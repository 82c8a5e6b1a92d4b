// SPDX-License-Identifier: GPL-3.0-or-later
// What tests of several layers share: case names for parameterized tests, fresh temporary
// folders, whole-file reads and writes, and small tmpfs mounts for full and write-protected disks.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/mount.h>

namespace jubelio::test {

// Names parameterized cases after their `name` field, in test names and in failure reports.
inline constexpr auto CaseName = [](const auto& param) { return std::string(param.param.name); };

template <class Case>
requires requires(const Case& c) {
    std::string_view(c.name);
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "jubelio-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
        }
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(std::string_view name) const { return m_path + "/" + std::string(name); }

private:
    std::string m_path;
};

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << "cannot prepare " << path;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A tmpfs with the given options ("size=64k") on a folder, created when missing; tests skip
// where mounting is not allowed. Without a folder it mounts on a fresh one of its own.
class TmpfsMount {
public:
    explicit TmpfsMount(const std::string& options) : m_own(std::in_place), m_options(options) {
        m_dir = m_own->Path() + "/mnt";
        Mount();
    }
    TmpfsMount(const std::filesystem::path& where, const std::string& options)
        : m_dir(where.string()), m_options(options) {
        Mount();
    }
    ~TmpfsMount() {
        if (m_mounted) {
            umount2(m_dir.c_str(), MNT_DETACH);
        }
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool Mounted() const { return m_mounted; }
    std::string SkipReason() const {
        return "mounting a tmpfs is not allowed here (needs root with CAP_SYS_ADMIN): " +
               std::string(std::strerror(m_error));
    }
    const std::string& Path() const { return m_dir; }

    // Makes the whole file system write-protected, as a locked medium is.
    bool RemountReadOnly() {
        return mount(nullptr, m_dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, m_options.c_str()) ==
               0;
    }

private:
    void Mount() {
        std::filesystem::create_directories(m_dir);
        if (mount("tmpfs", m_dir.c_str(), "tmpfs", 0, m_options.c_str()) == 0) {
            m_mounted = true;
        } else {
            m_error = errno;
        }
    }

    std::optional<TempDir> m_own; // the folder of its own, when none was given
    std::string m_dir;
    std::string m_options;
    bool m_mounted = false;
    int m_error = 0;
};

} // namespace jubelio::test
