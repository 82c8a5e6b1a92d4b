// The register every benchmark measures: distinct people with dates spread over the year and a
// century, a third of them with a memo list, in a fixed pseudo-random order so that every run
// sees the same register.
#pragma once

#include "core/record.h"

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace jubelio::bench {

inline std::vector<std::string> GeneratedRecords(std::size_t count) {
    std::mt19937 random(20240601u);
    std::uniform_int_distribution<int> day(1, 28);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> year(1900, 2020);
    const char* const surnames[] = {"Hansen",   "Johansen", "Olsen",  "Larsen",
                                    "Andersen", "Pedersen", "Nilsen", "Kristiansen"};
    std::vector<std::string> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = "Person " + std::to_string(i) + " " + surnames[i % 8];
        std::string memo = i % 3 == 0 ? " #1998 a book#2001 trip to Bergen" : "";
        records.push_back(ComposeRecord(name, std::to_string(day(random)),
                                        std::to_string(month(random)), std::to_string(year(random)),
                                        memo));
    }
    return records;
}

// The register file's text as the program writes it: "1001:" + record + CR LF per person.
inline std::string RegisterText(std::size_t count) {
    std::string text;
    for (const std::string& record : GeneratedRecords(count)) {
        text.append("1001:").append(record).append("\r\n");
    }
    return text;
}

} // namespace jubelio::bench
