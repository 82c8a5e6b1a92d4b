// Fresh temporary folders, whole-file helpers and small tmpfs mounts for the storage tests.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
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

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << "cannot prepare " << path;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::set<std::string> Entries(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A tmpfs of the given size on a folder of its own; tests skip where mounting is not allowed.
class TmpfsMount {
public:
    explicit TmpfsMount(const std::string& options) : m_options(options) {
        m_dir = m_parent.Path() + "/mnt";
        std::filesystem::create_directory(m_dir);
        if (mount("tmpfs", m_dir.c_str(), "tmpfs", 0, m_options.c_str()) == 0) {
            m_mounted = true;
        } else {
            m_error = errno;
        }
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
    TempDir m_parent;
    std::string m_dir;
    std::string m_options;
    bool m_mounted = false;
    int m_error = 0;
};

} // namespace jubelio::test
