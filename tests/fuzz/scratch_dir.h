// SPDX-License-Identifier: GPL-3.0-or-later
// A private folder for the fuzz targets that work on real files, made once per process and
// removed when it ends.
#pragma once

#include "fuzz_check.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace jubelio::fuzz {

inline const std::string& ScratchDir() {
    // Never destroyed, so that the removal at exit can still read it.
    static const std::string& path = *new std::string([] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "jubelio-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchDir(), ignored);
        });
        return pattern;
    }());
    return path;
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    Require(out.good(), "the input file can be written");
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    Require(in.good(), "the file can be read back");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace jubelio::fuzz
