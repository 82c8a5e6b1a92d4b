// SPDX-License-Identifier: GPL-3.0-or-later
// The reference the register model's order is tested against: the four display orders' rules
// word for word (sort mode 0 alphabetical, 1 date, 2 age, any other chronological; reverse any
// number but 0), inserting every record at the position its rule computes on the lists
// themselves. The differential tests, the fuzz targets and the benchmarks' baselines use it; the
// program places records through RegisterModel (core/register_model.h) alone.
#pragma once

#include "core/calendar.h"
#include "core/language.h"
#include "core/register_lists.h"
#include "core/sort_order.h"

#include <string>
#include <string_view>

namespace jubelio {

inline constexpr int kSortAlphabetical = 0;
inline constexpr int kSortDate = 1;
inline constexpr int kSortAge = 2;
inline constexpr int kSortChronological = 3;

// The register model's order for a sort mode as these rules read it.
SortOrder OrderOfSortMode(int sortMode);

// Equal names byte for byte, equal day, month and year numbers, and both year texts empty or
// neither (an empty year means the year is not known); the memo texts don't count.
bool IsSamePerson(std::string_view a, std::string_view b);

// Each rule inserts the record and its line at the same position, or nothing when it meets the
// same person where its rule looks.
void InsertRecord(RegisterLists& lists, std::string record, std::string line, int sortMode,
                  int reverse, Date today);
void InsertAlphabetical(RegisterLists& lists, std::string record, std::string line, int reverse);
// By month and day, in the age order by year first; there people without a year (an empty year
// text) come after everyone with one in both directions, among themselves by month and day.
void InsertByDate(RegisterLists& lists, std::string record, std::string line, int sortMode,
                  int reverse);
void InsertChronological(RegisterLists& lists, std::string record, std::string line, int reverse,
                         Date today);

// Places every record anew with a line formed for today in the language; drops repeated persons.
void RebuildLists(RegisterLists& lists, int sortMode, int reverse, Date today, Language language);

} // namespace jubelio
