// SPDX-License-Identifier: GPL-3.0-or-later
// Faults in the template data that no compiler catches: lost or doubled ids, controls outside
// their dialog, clashing access keys, misapplied style bits, texts in the wrong encoding. A text
// is read as a dialog in either language shows it.
#include "core/utf8.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace jubelio::res {
namespace {

// Every check that reads text runs once per language, since each dialog shows either one.
constexpr Language kLanguages[] = {Language::kEnglish, Language::kNorwegian};

// The parameterized suite runs over exactly these ids; a template missing from this list is never
// checked by it.
constexpr int kTemplateIds[] = {
    IDD_ABOUTBOX,    IDD_REGISTER,    IDD_DELETE_CONFIRM, IDD_PERSON,   IDD_MEMO_ENTRY, IDD_QUIT,
    IDD_SAVE_BACKUP, IDD_LOAD_BACKUP, IDD_LANGUAGE,       IDD_UNDO_ALL, IDD_FIND};

// A missing id records a non-fatal failure and returns a static empty template, so callers loop
// over no controls instead of dereferencing null, and the remaining tests still run.
const DialogTemplate& Get(int id) {
    const DialogTemplate* t = FindDialogTemplate(id);
    if (t == nullptr) {
        ADD_FAILURE() << "no template " << id;
        static const DialogTemplate empty{};
        return empty;
    }
    return *t;
}

// The first control with the id, or nullptr when the dialog has none.
const ControlTemplate* Control(const DialogTemplate& t, int id) {
    auto it = std::find_if(t.controls.begin(), t.controls.end(),
                           [id](const ControlTemplate& c) { return c.id == id; });
    return it == t.controls.end() ? nullptr : &*it;
}

// The letter after a single '&' ("&&" is a literal ampersand), lower-cased.
std::optional<char> AccessKey(std::string_view text) {
    // The bound i + 1 < size means a trailing '&' yields no key. For "Save && &Quit" the "&&" at
    // index 5 is skipped by the extra ++i, and the '&' at index 8 gives 'q'; "A&&" gives nothing.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        }
    }
    return std::nullopt;
}

// Edits, lists and any other kind never show an underlined key; static text does unless kNoPrefix
// makes its '&' literal.
bool TakesAccessKey(const ControlTemplate& c) {
    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
        return true;
    case ControlKind::StaticText:
        return (c.style & kNoPrefix) == 0;
    default:
        return false;
    }
}

class EveryTemplate : public testing::TestWithParam<int> {};

// The table must return the template asked for, with its own id, and it must hold at least one
// control.
TEST_P(EveryTemplate, ExistsUnderItsOwnId) {
    const DialogTemplate* t = FindDialogTemplate(GetParam());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->id, GetParam());
    EXPECT_FALSE(t->controls.empty());
}

// IDC_STATIC may repeat because nothing looks such controls up; every other id must appear once,
// and the insert's second member is false on a repeat.
TEST_P(EveryTemplate, ControlIdsAreUnique) {
    std::set<int> seen;
    for (const ControlTemplate& c : Get(GetParam()).controls) {
        if (c.id != IDC_STATIC) {
            EXPECT_TRUE(seen.insert(c.id).second) << "id " << c.id << " twice";
        }
    }
}

// A control must have positive size and lie wholly within the dialog: x 145 with cx 50 ends at
// 195, which fits a dialog 200 wide.
TEST_P(EveryTemplate, ControlsLieInsideTheDialog) {
    const DialogTemplate& t = Get(GetParam());
    for (const ControlTemplate& c : t.controls) {
        EXPECT_GT(c.cx, 0) << c.id;
        EXPECT_GT(c.cy, 0) << c.id;
        EXPECT_GE(c.x, 0) << c.id;
        EXPECT_GE(c.y, 0) << c.id;
        EXPECT_LE(c.x + c.cx, t.cx) << c.id;
        EXPECT_LE(c.y + c.cy, t.cy) << c.id;
    }
}

// The owner map is rebuilt for each language, so the English and Norwegian keys are checked
// separately, and a clash reports both control ids. Hidden controls and kinds that take no key are
// left out.
TEST_P(EveryTemplate, VisibleControlsHaveDistinctAccessKeys) {
    for (Language language : kLanguages) {
        std::map<char, int> owner;
        for (const ControlTemplate& c : Get(GetParam()).controls) {
            if ((c.style & kHidden) != 0 || !TakesAccessKey(c)) {
                continue;
            }
            if (auto key = AccessKey(c.text.In(language))) {
                auto [it, fresh] = owner.emplace(*key, c.id);
                EXPECT_TRUE(fresh) << "'" << *key << "' on " << it->second << " and " << c.id;
            }
        }
    }
}

// Bits that only edits, only lists, only push buttons or only static text read must not appear on
// any other kind, and the icon field is nonzero exactly for Icon controls.
TEST_P(EveryTemplate, StyleBitsSuitTheControlKind) {
    constexpr std::uint32_t kEditOnly =
        kReadOnly | kNumber | kMultiLine | kAutoHScroll | kNoHideSel;
    constexpr std::uint32_t kListOnly = kSort | kNotify | kUseTabStops | kNoIntegralHeight;
    for (const ControlTemplate& c : Get(GetParam()).controls) {
        if (c.kind != ControlKind::Edit) {
            EXPECT_EQ(c.style & kEditOnly, 0u) << c.id;
        }
        if (c.kind != ControlKind::ListBox) {
            EXPECT_EQ(c.style & kListOnly, 0u) << c.id;
        }
        if (c.kind != ControlKind::PushButton) {
            EXPECT_EQ(c.style & kDefaultButton, 0u) << c.id;
        }
        if (c.kind != ControlKind::StaticText) {
            EXPECT_EQ(c.style & kNoPrefix, 0u) << c.id;
        }
        EXPECT_EQ(c.kind == ControlKind::Icon, c.icon != 0) << c.id;
    }
}

// Only the main window resizes; its controls follow it by their anchors, and only a list box
// scrolls sideways. A control either stretches down or moves down, never both.
TEST_P(EveryTemplate, OnlyTheMainWindowResizesAndItsControlsFollowIt) {
    const DialogTemplate& t = Get(GetParam());
    // Only IDD_REGISTER may carry kResizable; in every other dialog no control may carry an anchor
    // bit, since nothing there moves.
    EXPECT_EQ((t.style & kResizable) != 0, t.id == IDD_REGISTER);
    for (const ControlTemplate& c : t.controls) {
        if (!(t.style & kResizable)) {
            EXPECT_EQ(c.style & (kStretchRight | kStretchDown | kMoveDown), 0u) << c.id;
        }
        // Having both kStretchDown and kMoveDown fails; either one alone passes.
        EXPECT_NE(c.style & (kStretchDown | kMoveDown), kStretchDown | kMoveDown) << c.id;
        if (c.kind != ControlKind::ListBox) {
            EXPECT_EQ(c.style & kHScroll, 0u) << c.id;
        }
    }
}

// A label that names its control must name one of its own dialog that can take the focus.
TEST_P(EveryTemplate, LabelsNameControlsOfTheirOwnDialog) {
    const DialogTemplate& t = Get(GetParam());
    for (const ControlTemplate& c : t.controls) {
        // A labelFor of 0 marks a control that names nothing.
        if (c.labelFor == 0) {
            continue;
        }
        EXPECT_EQ(c.kind, ControlKind::StaticText) << c.id;
        const ControlTemplate* named = Control(t, c.labelFor);
        ASSERT_NE(named, nullptr) << c.id << " names " << c.labelFor;
        // A static, group box or icon cannot take the focus, so a label naming one would lead its
        // access key nowhere.
        EXPECT_TRUE(named->kind != ControlKind::StaticText &&
                    named->kind != ControlKind::GroupBox && named->kind != ControlKind::Icon)
            << c.id << " names " << c.labelFor;
    }
}

// More than one default button would leave it unclear which one Enter presses.
TEST_P(EveryTemplate, HasAtMostOneDefaultButton) {
    const auto& controls = Get(GetParam()).controls;
    EXPECT_LE(
        std::count_if(controls.begin(), controls.end(),
                      [](const ControlTemplate& c) { return (c.style & kDefaultButton) != 0; }),
        1);
}

// A text written in another encoding (Windows-1252 bytes) would show as replacement characters.
TEST_P(EveryTemplate, TextsAreUtf8) {
    const DialogTemplate& t = Get(GetParam());
    for (Language language : kLanguages) {
        // The caption is checked as well as every control text, in both languages.
        EXPECT_TRUE(IsUtf8(t.caption.In(language)));
        for (const ControlTemplate& c : t.controls) {
            EXPECT_TRUE(IsUtf8(c.text.In(language))) << c.id;
        }
    }
}

TEST_P(EveryTemplate, UsesAFontThePlatformMaps) {
    const DialogTemplate& t = Get(GetParam());
    // Every dialog uses 8 points; only the main window uses Fixedsys.
    EXPECT_EQ(t.font, t.id == IDD_REGISTER ? "Fixedsys" : "MS Sans Serif");
    EXPECT_EQ(t.pointSize, 8);
}

// Each id in kTemplateIds runs through every EveryTemplate test.
INSTANTIATE_TEST_SUITE_P(Resources, EveryTemplate, testing::ValuesIn(kTemplateIds));

// The two lookups keep separate tables: a menu id finds no dialog, a dialog id finds no menu, and
// string 0 loads empty.
TEST(Templates, UnknownIdsFindNothing) {
    EXPECT_EQ(FindDialogTemplate(0), nullptr);
    EXPECT_EQ(FindDialogTemplate(IDR_MAINMENU), nullptr);
    EXPECT_EQ(FindMenuTemplate(IDD_REGISTER), nullptr);
    EXPECT_TRUE(LoadResourceString(0).empty());
}

// A group runs from its kGroup control up to the next kGroup control; data exchange maps the
// index of the checked radio button within it to the sort mode and to the language.
std::vector<int> RadioGroupFrom(const DialogTemplate& t, int first) {
    // An empty group comes back if first is absent or lacks kGroup. The do-while takes first even
    // though it has kGroup, then stops before the next kGroup control or at the end. On
    // kFormTemplate, starting at IDC_FIRST_RADIO gives {1105, 1106}, ending at IDC_GROUP.
    std::vector<int> group;
    auto it = std::find_if(t.controls.begin(), t.controls.end(),
                           [first](const ControlTemplate& c) { return c.id == first; });
    if (it == t.controls.end() || (it->style & kGroup) == 0) {
        return group;
    }
    do {
        group.push_back(it->id);
        ++it;
    } while (it != t.controls.end() && (it->style & kGroup) == 0);
    return group;
}

TEST(Templates, RadioGroupsHoldTheirButtonsInOrder) {
    // The order matters because the index of the checked button within the group is what data
    // exchange turns into a sort mode or a language.
    EXPECT_EQ(RadioGroupFrom(Get(IDD_REGISTER), IDC_SORT_ALPHABETICAL),
              (std::vector<int>{IDC_SORT_ALPHABETICAL, IDC_SORT_DATE, IDC_SORT_AGE,
                                IDC_SORT_CHRONOLOGICAL}));
    EXPECT_EQ(RadioGroupFrom(Get(IDD_LANGUAGE), IDC_NORWEGIAN),
              (std::vector<int>{IDC_NORWEGIAN, IDC_ENGLISH}));
}

// Enter must reach OK through the dialog in these two, never as a default button.
TEST(Templates, PersonAndDeleteDialogsHaveNoDefaultButton) {
    // Any control with kDefaultButton in either dialog fails, whatever its kind.
    for (int id : {IDD_PERSON, IDD_DELETE_CONFIRM}) {
        for (const ControlTemplate& c : Get(id).controls) {
            EXPECT_EQ(c.style & kDefaultButton, 0u) << id << "/" << c.id;
        }
    }
}

TEST(Templates, AboutTextShowsAmpersandsAsThemselves) {
    // kNoPrefix makes every '&' in the about text show as written instead of marking a key.
    const ControlTemplate* text = Control(Get(IDD_ABOUTBOX), IDC_ABOUT_TEXT);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, ControlKind::StaticText);
    EXPECT_NE(text->style & kNoPrefix, 0u);
}

// Exactly two drop-downs, each with command 0; their items must be leaves, in the listed order.
TEST(Menu, MainWindowMenuHasBothDropDownsWithTheirCommands) {
    ASSERT_EQ(Get(IDD_REGISTER).menu, IDR_MAINMENU);
    const MenuTemplate* menu = FindMenuTemplate(IDR_MAINMENU);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items.size(), 2u);
    const std::vector<std::vector<int>> expected = {
        {ID_FILE_FIND, ID_FILE_FIND_NEXT, ID_FILE_SAVE_BACKUP, ID_FILE_LOAD_BACKUP,
         ID_FILE_IMPORT_CONTACTS, ID_FILE_EXPORT_CALENDAR, ID_FILE_LANGUAGE, ID_FILE_EXIT},
        {ID_HELP_HELP, ID_HELP_ABOUT}};
    // One set spans both drop-downs, so a command used in both fails, while access keys only need
    // to differ within one drop-down and language.
    std::set<int> commands;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItemTemplate& dropDown = menu->items[i];
        EXPECT_EQ(dropDown.command, 0);
        std::vector<int> got;
        for (const MenuItemTemplate& item : dropDown.items) {
            EXPECT_TRUE(item.items.empty());
            EXPECT_TRUE(commands.insert(item.command).second) << "command " << item.command;
            got.push_back(item.command);
        }
        EXPECT_EQ(got, expected[i]);
        for (Language language : kLanguages) {
            std::set<char> keys;
            for (const MenuItemTemplate& item : dropDown.items) {
                if (auto key = AccessKey(item.text.In(language))) {
                    EXPECT_TRUE(keys.insert(*key).second) << item.text.In(language);
                }
            }
        }
    }
}

TEST(Strings, AboutEntryOfTheSystemMenu) {
    // The expected text holds one '&', so the system menu entry takes 'a' as its key.
    EXPECT_EQ(LoadResourceString(IDS_ABOUTBOX), "&About Jubelio...");
}

} // namespace
} // namespace jubelio::res
