// SPDX-License-Identifier: GPL-3.0-or-later
// The register every benchmark measures: distinct people with dates spread over the year and a
// century, a third of them with a memo list, in a fixed pseudo-random order so that every run
// sees the same register. Its names are plain ASCII, Norwegian (the letters æ, ø and å beside
// plain ones: a Windows-1252 register) or in mixed scripts (a UTF-8 register).
#pragma once

#include "core/record.h"

#include <cstddef>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio::bench {

enum class Names {
    kPlain,        // "Person 17 Hansen"
    kNorwegian,    // "Kåre Ødegård 17", "Ole Hansen 18"
    kMixedScripts, // Polish, Cyrillic, Vietnamese, Chinese, Greek and Norwegian names
};

// The benchmarks build on a tree from before the program's texts were UTF-8 inside as well (their
// texts then were Windows-1252), so that the figures of docs/PERFORMANCE.md can be compared with
// it: the records handed to the core are in the program's own encoding.
#if __has_include("core/utf8.h")
inline constexpr bool kUtf8Inside = true;
#else
inline constexpr bool kUtf8Inside = false;
#endif

namespace detail {

struct Script {
    std::span<const char* const> given;
    std::span<const char* const> family;
    const char* between; // between the two parts of the name
};

inline constexpr const char* kNorwegianGiven[] = {
    "Åse",  "Øystein", "Bjørn", "Kåre", "Jørgen", "Solveig", "Ingrid", "Ole",
    "Kari", "Per",     "Anne",  "Tore", "Håkon",  "Sølvi",   "Mari",   "Erik"};
inline constexpr const char* kNorwegianFamily[] = {
    "Hansen", "Sæther", "Ødegård", "Løkken", "Johansen", "Bjørnstad",   "Åsheim",    "Olsen",
    "Strøm",  "Dahl",   "Berg",    "Haugen", "Næss",     "Kristiansen", "Solbakken", "Ærø"};
inline constexpr const char* kPolishGiven[] = {"Łukasz",   "Małgorzata", "Paweł",  "Agnieszka",
                                               "Wojciech", "Zofia",      "Michał", "Katarzyna"};
inline constexpr const char* kPolishFamily[] = {"Żółć",   "Wiśniewski",  "Kowalczyk", "Dąbrowska",
                                                "Wójcik", "Lewandowski", "Zieliński", "Szymańska"};
inline constexpr const char* kCyrillicGiven[] = {"Иван",   "Олена", "Дмитрий", "Наталья",
                                                 "Сергій", "Ольга", "Андрій",  "Юлія"};
inline constexpr const char* kCyrillicFamily[] = {
    "Петров", "Коваленко", "Шевченко", "Иванова", "Бондаренко", "Смирнов", "Ткаченко", "Кузнецова"};
// Family name first, precomposed (normalization form C, as the program saves names).
inline constexpr const char* kVietnameseFamily[] = {"Nguyễn", "Trần",  "Lê",   "Phạm",
                                                    "Hoàng",  "Huỳnh", "Phan", "Vũ"};
inline constexpr const char* kVietnameseGiven[] = {"Thị Hương", "Văn Đức",   "Minh Anh",
                                                   "Thu Hà",    "Quốc Bảo",  "Ngọc Ánh",
                                                   "Đức Thắng", "Thanh Tùng"};
inline constexpr const char* kChineseFamily[] = {"王", "李", "张", "刘", "陈", "杨", "黄", "赵"};
inline constexpr const char* kChineseGiven[] = {"小明", "娜", "伟", "芳", "秀英", "敏", "静", "丽"};
inline constexpr const char* kGreekGiven[] = {"Γιώργος",  "Μαρία",    "Νίκος",   "Ελένη",
                                              "Δημήτρης", "Κατερίνα", "Γιάννης", "Σοφία"};
inline constexpr const char* kGreekFamily[] = {"Παπαδόπουλος", "Οικονόμου", "Γεωργίου", "Νικολάου",
                                               "Βλάχος",       "Αθανασίου", "Μακρής",   "Παππάς"};

inline constexpr Script kNorwegian{kNorwegianGiven, kNorwegianFamily, " "};
inline constexpr Script kMixed[] = {
    {kPolishGiven, kPolishFamily, " "},         {kCyrillicGiven, kCyrillicFamily, " "},
    {kVietnameseFamily, kVietnameseGiven, " "}, {kChineseFamily, kChineseGiven, ""},
    {kGreekGiven, kGreekFamily, " "},           kNorwegian,
};

// The Windows-1252 bytes of a UTF-8 text of characters below U+0100 (where the code page and
// Unicode agree on every letter used here).
inline std::string Cp1252OfLatin1(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80 || i + 1 == text.size()) {
            bytes.push_back(static_cast<char>(byte));
        } else {
            const auto next = static_cast<unsigned char>(text[++i]);
            bytes.push_back(static_cast<char>(((byte & 0x03u) << 6) | (next & 0x3Fu)));
        }
    }
    return bytes;
}

} // namespace detail

// The records in UTF-8.
inline std::vector<std::string> GeneratedUtf8Records(std::size_t count,
                                                     Names names = Names::kPlain) {
    std::mt19937 random(20240601u);
    std::uniform_int_distribution<int> day(1, 28);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> year(1900, 2020);
    // The names draw from a generator of their own, so that the dates are the same whatever the
    // names.
    std::mt19937 nameRandom(20251217u);
    const char* const surnames[] = {"Hansen",   "Johansen", "Olsen",  "Larsen",
                                    "Andersen", "Pedersen", "Nilsen", "Kristiansen"};
    std::vector<std::string> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string name;
        if (names == Names::kPlain) {
            name = "Person " + std::to_string(i) + " " + surnames[i % 8];
        } else {
            const detail::Script& script =
                names == Names::kNorwegian
                    ? detail::kNorwegian
                    : detail::kMixed[nameRandom() % std::size(detail::kMixed)];
            name = script.given[nameRandom() % script.given.size()];
            name += script.between;
            name += script.family[nameRandom() % script.family.size()];
            name += " " + std::to_string(i);
        }
        std::string memo = i % 3 == 0 ? " #1998 a book#2001 trip to Bergen" : "";
        records.push_back(ComposeRecord(name, std::to_string(day(random)),
                                        std::to_string(month(random)), std::to_string(year(random)),
                                        memo));
    }
    return records;
}

// The records in the program's own encoding, as a load leaves them in memory.
inline std::vector<std::string> GeneratedRecords(std::size_t count, Names names = Names::kPlain) {
    std::vector<std::string> records = GeneratedUtf8Records(count, names);
    if (!kUtf8Inside) {
        for (std::string& record : records) {
            record = detail::Cp1252OfLatin1(record);
        }
    }
    return records;
}

// The register file's bytes as the program writes them: "1001:" + record + CR LF per person, in
// Windows-1252, or for mixed scripts in UTF-8 after a byte-order mark.
inline std::string RegisterText(std::size_t count, Names names = Names::kPlain) {
    std::string text = names == Names::kMixedScripts ? "\xEF\xBB\xBF" : "";
    for (const std::string& record : GeneratedUtf8Records(count, names)) {
        text.append("1001:")
            .append(names == Names::kMixedScripts ? record : detail::Cp1252OfLatin1(record))
            .append("\r\n");
    }
    return text;
}

} // namespace jubelio::bench
