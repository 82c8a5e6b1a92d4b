// Helpers of the storage tests beside the shared ones: the names in a folder.
#pragma once

#include "tests/support/test_support.h"

#include <filesystem>
#include <set>
#include <string>

namespace jubelio::test {

inline std::set<std::string> Entries(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

} // namespace jubelio::test
