// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the benchmarks' generated register of N people as a register file, for timing the real
// program by hand or by bench/time_to_window. Usage: write_register N FILE [plain|norwegian|mixed]
// (plain names unless told: see generated_register.h).
#include "generated_register.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    using jubelio::bench::Names;
    const std::string kind = argc == 4 ? argv[3] : "plain";
    if ((argc != 3 && argc != 4) || (kind != "plain" && kind != "norwegian" && kind != "mixed")) {
        std::fprintf(stderr, "usage: write_register N FILE [plain|norwegian|mixed]\n");
        return 2;
    }
    const Names names = kind == "mixed"       ? Names::kMixedScripts
                        : kind == "norwegian" ? Names::kNorwegian
                                              : Names::kPlain;
    const std::size_t count = std::strtoul(argv[1], nullptr, 10);
    std::ofstream out(argv[2], std::ios::binary);
    out << jubelio::bench::RegisterText(count, names);
    return out.good() ? 0 : 1;
}
