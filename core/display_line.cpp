// SPDX-License-Identifier: GPL-3.0-or-later
// The display line: the birthday arithmetic of one record for one day, printed in one language.
#include "core/display_line.h"

#include "core/record.h"
#include "core/unicode_text.h"

#include <algorithm>
#include <cstdint>

namespace jubelio {

namespace {

struct Wording {
    std::size_t nameWidth;
    std::string_view reach;    // between the name and the age
    std::string_view afterAge; // right after the age
    // In place of the age and the words around it when the year of birth is not known: as wide
    // as they are with an age of two digits, so that what follows stands in the same column.
    std::string_view birthday;
    std::string_view today;  // the congratulation that ends the line on the birthday
    std::string_view in;     // before the countdown
    std::string_view joiner; // between the months and the days
    std::string_view day, days, month, months; // each singular padded to its plural's width
};

constexpr Wording kNorwegian{
    .nameWidth = 22,
    .reach = " fyller ",
    .afterAge = " år",
    .birthday = "      bursdag",
    .today = " i dag, GRATULERER!",
    .in = " om ",
    .joiner = " og ",
    .day = "dag  ",
    .days = "dager",
    .month = "måned  ",
    .months = "måneder",
};

constexpr Wording kEnglish{
    .nameWidth = 24,
    .reach = " reach ",
    .afterAge = "",
    .birthday = " birthday",
    .today = " today, CONGRATULATIONS!",
    .in = " in ",
    .joiner = " and ",
    .day = "day ",
    .days = "days",
    .month = "month ",
    .months = "months",
};

// Right-aligned in at least two columns, never cut. The numbers are 64-bit so that no year a
// record can hold makes the arithmetic overflow.
std::string TwoColumns(std::int64_t number) {
    // A single digit is the only number shorter than two columns.
    if (number >= 0 && number <= 9) {
        return {' ', static_cast<char>('0' + number)};
    }
    return std::to_string(number);
}

std::string_view UnitWord(std::int64_t count, std::string_view singular, std::string_view plural) {
    return count == 1 ? singular : plural;
}

const Wording& WordingOf(Language language) {
    return language == Language::kNorwegian ? kNorwegian : kEnglish;
}

// The name padded to its column and the age reached, or the word for a birthday without one:
// the part every line starts with.
std::string LineHead(std::string_view name, std::optional<std::int64_t> age, const Wording& words) {
    // Room for the longest tail with numbers of up to four digits, so that a line is made in one
    // allocation; larger numbers make it grow once.
    constexpr std::size_t kTailRoom = 48;
    std::string line;
    line.reserve(std::max(name.size(), words.nameWidth) + kTailRoom);
    line.append(name);
    // Padded by the columns the name takes in the list's fixed-pitch font, so that the ages and
    // countdowns stand in columns whatever script the name is written in.
    const std::size_t columns = TextColumns(name);
    if (columns < words.nameWidth) {
        line.append(words.nameWidth - columns, ' ');
    }
    if (age) {
        line.append(words.reach).append(TwoColumns(*age)).append(words.afterAge);
    } else {
        line.append(words.birthday);
    }
    return line;
}

} // namespace

std::int64_t AgeReachedIn(int year, int birthYear) {
    const std::int64_t age = std::int64_t{year} - birthYear;
    return birthYear < 0 ? age - 1 : age;
}

std::string MakeCongratulationLine(std::string_view name, std::optional<std::int64_t> age,
                                   Language language) {
    const Wording& words = WordingOf(language);
    return LineHead(name, age, words).append(words.today);
}

std::string MakeDisplayLine(std::string_view record, Date today, Language language) {
    const PersonRecordView person = ParseRecordView(record);
    return MakeDisplayLine(person.name, NumberOf(person.day), NumberOf(person.month),
                           HasYear(person.year) ? std::optional<int>(NumberOf(person.year))
                                                : std::nullopt,
                           today, language);
}

std::string MakeDisplayLine(std::string_view name, int day, int month, std::optional<int> year,
                            Date today, Language language) {
    const std::int64_t birthDay = day;
    const std::int64_t birthMonth = month;

    std::int64_t days = birthDay - today.day;
    std::int64_t months = birthMonth - today.month;
    std::optional<std::int64_t> age;
    if (year) {
        age = AgeReachedIn(today.year, *year);
    }
    if (months < 0 || (months == 0 && days < 0)) {
        months += 12;
        if (age) {
            ++*age;
        }
    }
    if (days < 0) {
        // The borrow is always the current month's length, whatever month the birthday is in.
        days += MonthLength(today.year, today.month);
        --months;
    }

    const Wording& words = WordingOf(language);
    std::string line = LineHead(name, age, words);
    if (months == 0 && days == 0) {
        line.append(words.today);
        return line;
    }
    line.append(words.in);
    if (months != 0) {
        line.append(TwoColumns(months)).append(1, ' ');
        line.append(UnitWord(months, words.month, words.months)).append(words.joiner);
    }
    line.append(TwoColumns(days)).append(1, ' ');
    line.append(UnitWord(days, words.day, words.days));
    return line;
}

} // namespace jubelio
