// Writes the benchmarks' generated register of N people as a register file, for timing the real
// program by hand or by bench/time_to_window. Usage: write_register N FILE
#include "generated_register.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_register N FILE\n");
        return 2;
    }
    const std::size_t count = std::strtoul(argv[1], nullptr, 10);
    std::ofstream out(argv[2], std::ios::binary);
    out << jubelio::bench::RegisterText(count);
    return out.good() ? 0 : 1;
}
