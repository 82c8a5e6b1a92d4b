// SPDX-License-Identifier: GPL-3.0-or-later
// Find's rule: a piece of a name matches whatever the case and accents of its letters, in any
// script, and the search goes on from the top after the last entry.
#include "core/name_search.h"

#include "core/register_lists.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace jubelio {
namespace {

bool Holds(const std::string& name, const std::string& text) {
    const std::string key = SearchKey(text);
    return !key.empty() && SearchKey(name).find(key) != std::string::npos;
}

TEST(NameSearchTest, LettersMatchWhateverTheirCaseAndAccents) {
    struct Case {
        const char* name;
        const char* text;
        bool found;
    };
    const Case cases[] = {
        {"Zacharias Needle", "Needle", true},
        {"Zacharias Needle", "needle", true},
        {"Zacharias Needle", "NEEDLE", true},
        {"Zacharias Needle", "ias nee", true},
        {"Zacharias Needle", "Needles", false},
        {"Bjørn Ødegård", "ode", true},
        {"Bjørn Ødegård", "ØDEGÅRD", true},
        {"Bjørn Ødegård", "bjorn", true},
        {"Łukasz Żółć", "lukasz", true},
        {"Łukasz Żółć", "zolc", true},
        {"Zoë Brown", "zoe", true},
        {"Zoe\xCC\x88 Brown", "zoë", true}, // typed with a combining diaeresis
        {"Zoë Brown", "zoe\xCC\x88", true}, // the same on the search's side
        {"Nguyễn Văn An", "nguyen van", true},
        {"q\xCC\x88uinn", "quinn", true}, // an accent that no letter takes in form C
        {"Иван Петров", "ivan", false},   // another script is never its Latin spelling
        {"Иван Петров", "иван", true},
        {"Иван Петров", "ИВАН", true},
        {"Ζωή Παππά", "ΖΩΉ", true},
        {"Straße", "strasse", true}, // Unicode's full case folding
        {"STRASSE", "straße", true},
        {"王小明", "小明", true},
        {"王小明", "明王", false},
        {"Anna", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.text);
        EXPECT_EQ(Holds(c.name, c.text), c.found);
    }
    EXPECT_EQ(SearchKey("Bjørn Ødegård"), "bjorn odegard");
    EXPECT_EQ(SearchKey("Иван"), "иван");
}

RegisterLists ListsOf(const std::vector<std::string>& names) {
    RegisterLists lists;
    for (const std::string& name : names) {
        lists.Insert(lists.Count(), name + "#1 1 1950#memo of " + name, name);
    }
    return lists;
}

TEST(NameSearchTest, FindsTheNextNameAfterThePositionAndWrapsAround) {
    // Only names count: "memo" stands in every memo list and in no name.
    const RegisterLists lists = ListsOf({"Anna Berg", "Bob", "Cecilie Berg", "Dag", "Eva Berg"});
    struct Case {
        std::optional<std::size_t> after;
        const char* text;
        std::optional<std::size_t> position;
        bool wrapped;
    };
    const Case cases[] = {
        {std::nullopt, "berg", 0, false},
        {0, "berg", 2, false},
        {2, "berg", 4, false},
        {4, "berg", 0, true}, // past the last entry, on from the top
        {3, "anna", 0, true},
        {0, "anna", 0, true}, // the only one is the one it started after
        {4, "eva", 4, true},  // the same at the end
        {std::nullopt, "eva", 4, false},
        {99, "bob", 1, false}, // a position outside the lists starts at the top
        {1, "memo", std::nullopt, false},
        {1, "zora", std::nullopt, false},
        {1, "", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " after " +
                     (c.after ? std::to_string(*c.after) : std::string("none")));
        const std::optional<NameFound> found = FindNextName(lists, c.after, c.text);
        ASSERT_EQ(found.has_value(), c.position.has_value());
        if (found) {
            EXPECT_EQ(found->position, *c.position);
            EXPECT_EQ(found->wrapped, c.wrapped);
        }
    }
    EXPECT_FALSE(FindNextName(RegisterLists(), std::nullopt, "anna"));
}

} // namespace
} // namespace jubelio
