// SPDX-License-Identifier: GPL-3.0-or-later
// The Unicode rules of the register: normalization form C, the columns of a fixed-pitch font, and
// the alphabetical order of names beyond Windows-1252.
#include "core/unicode_text.h"

#include "core/record_keys.h"
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace jubelio {
namespace {

TEST(UnicodeTextTest, NamesComeInNormalizationFormC) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"Nguye\xCC\x82\xCC\x83n", "Nguyễn"}, // e, circumflex, tilde
        {"Zoe\xCC\x88", "Zoë"},               // e, diaeresis
        {"A\xCC\x8A"
         "se",
         "Åse"},              // A, ring above
        {"Nguyễn", "Nguyễn"}, // already composed
        {"Anna", "Anna"},
        {"王小明", "王小明"},
        {"bad\xFF", "bad\xFF"}, // no UTF-8: left as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ToNfc(c.typed), c.stored);
    }
}

TEST(UnicodeTextTest, ColumnsOfAFixedPitchFont) {
    struct Case {
        const char* text;
        std::size_t columns;
    };
    const Case cases[] = {
        {"Anna Lind", 9},
        {"Bjørn Ødegård", 13},
        {"Łukasz Żółć", 11},
        {"Олена", 5},
        {"Ζωή", 3},
        {"王小明", 6},                 // wide: two columns each
        {"Ｚｏｅ", 6},                 // full-width Latin
        {"Nguye\xCC\x82\xCC\x83n", 6}, // combining marks take none
        {"\xC2\xAD", 1},               // a soft hyphen is a byte of Windows-1252
        {"a\xE2\x80\x8D"
         "b",
         2},              // a zero width joiner takes none
        {"ǅʰ", 2},        // letters and signs up to U+02FF take one column each
        {"a\xCC\x80", 1}, // from U+0300 the combining marks take none
        // Bytes that start no character take a column each, also where a byte that could
        // continue one follows.
        {"\x80\x80", 2},
        {"\xC0\x80", 2},
        {"a\xC3", 2},
        {"\xC3\xA9\xA9", 2},
        {"\xC3\xC3\xA9", 2},
        {"\xC1\xA9", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextColumns(c.text), c.columns);
    }
}

TEST(UnicodeTextTest, BaseLatinLetters) {
    EXPECT_EQ(BaseLatinLetter(U'Ł'), 'l');
    EXPECT_EQ(BaseLatinLetter(U'ś'), 's');
    EXPECT_EQ(BaseLatinLetter(U'Đ'), 'd');
    EXPECT_EQ(BaseLatinLetter(U'ễ'), 'e');
    EXPECT_EQ(BaseLatinLetter(U'ı'), 'i');
    EXPECT_EQ(BaseLatinLetter(U'Ｚ'), 'z');
    EXPECT_EQ(BaseLatinLetter(U'z'), 'z');
    EXPECT_EQ(BaseLatinLetter(U'Ж'), 0);
    EXPECT_EQ(BaseLatinLetter(U'王'), 0);
    EXPECT_EQ(BaseLatinLetter(U'5'), 0);
}

// Sorted by the alphabetical order, names of Windows-1252 keep the order of its bytes (with only
// A to Z folded), a Latin letter outside the code page comes right after its base letter, and
// other scripts come after Latin, by code point.
TEST(UnicodeTextTest, AlphabeticalOrderAcrossScripts) {
    const std::vector<std::string> expected = {
        "Anna", "anna lind", "Lukasz", "Lz",     "Łukasz", "łukasz", "Ma",   "Sz",    "Śmigły",
        "Zoe",  "Zoë",       "Åse",    "Øyvind", "åse",    "Ζωή",    "Иван", "Олена", "王小明"};
    std::vector<std::string> names = expected;
    std::reverse(names.begin(), names.end());
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return CompareFolded(a, b) < 0;
    });
    EXPECT_EQ(names, expected);
    // Case folds for A to Z only, as it always has.
    EXPECT_EQ(CompareFolded("ANNA", "anna"), 0);
    EXPECT_NE(CompareFolded("ÅSE", "åse"), 0);
}

} // namespace
} // namespace jubelio
