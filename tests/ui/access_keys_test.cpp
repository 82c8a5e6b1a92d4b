// SPDX-License-Identifier: GPL-3.0-or-later
// The access keys the program shows, in both languages: every dialog and menu is opened the way
// a user opens it, and the keys of the texts it shows after relabelling must not clash. The menu
// bar's keys open its menus.
#include "platform/testing/scripted_run.h"
#include "tests/ui/main_window_fixture.h"

#include <QApplication>
#include <QMenu>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace jubelio::test {
namespace {

using platform::IDCANCEL;
using platform::testing::AccessKeyOf;

// Fails for every key two of these texts share; `where` names the dialog or menu.
void ExpectDistinctKeys(const std::vector<std::string>& texts, const std::string& where) {
    std::map<std::string, std::string> owner;
    for (const std::string& text : texts) {
        const std::string key = AccessKeyOf(text);
        if (key.empty()) {
            continue;
        }
        const auto [it, fresh] = owner.emplace(key, text);
        EXPECT_TRUE(fresh) << where << ": \"" << it->second << "\" and \"" << text
                           << "\" share the key " << key;
    }
}

// The keys Alt reaches in this dialog: its controls and its menu bar's titles; then each
// drop-down's items and the system menu's, each among themselves.
void ExpectDistinctKeysIn(DialogDriver& d, const std::string& where) {
    std::vector<std::string> altKeys = d.MenuBarTexts();
    for (const auto& [id, text] : d.ControlLabels()) {
        altKeys.push_back(text);
    }
    ExpectDistinctKeys(altKeys, where);
    const std::vector<std::string> titles = d.MenuBarTexts();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        ExpectDistinctKeys(d.DropDownTexts(static_cast<int>(i)), where + ", menu " + titles[i]);
    }
    ExpectDistinctKeys(d.SystemMenuTexts(), where + ", system menu");
}

// How each dialog is reached from the main window. Every template of the program is here.
struct Opening {
    int templateId;
    std::function<void(DialogDriver& main)> open;
};

const std::vector<Opening>& Openings() {
    static const std::vector<Opening> openings = {
        {IDD_PERSON, [](DialogDriver& d) { d.Click(IDC_NEW); }},
        {IDD_DELETE_CONFIRM, [](DialogDriver& d) { d.Click(IDC_DELETE); }},
        {IDD_UNDO_ALL, [](DialogDriver& d) { d.Click(IDC_UNDO_ALL); }},
        {IDD_QUIT, [](DialogDriver& d) { d.Click(IDC_EXIT); }},
        {IDD_SAVE_BACKUP, [](DialogDriver& d) { d.ChooseMenuItem(ID_FILE_SAVE_BACKUP); }},
        {IDD_LOAD_BACKUP, [](DialogDriver& d) { d.ChooseMenuItem(ID_FILE_LOAD_BACKUP); }},
        {IDD_LANGUAGE, [](DialogDriver& d) { d.ChooseMenuItem(ID_FILE_LANGUAGE); }},
        {IDD_ABOUTBOX, [](DialogDriver& d) { d.ChooseMenuItem(ID_HELP_ABOUT); }},
        {IDD_FIND, [](DialogDriver& d) { d.ChooseMenuItem(ID_FILE_FIND); }},
    };
    return openings;
}

class AccessKeys : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AccessKeys, AreDistinctInEveryDialogAndMenu) {
    SetLanguageSetting(GetParam());
    const std::string language = GetParam();
    WriteBytes("data.jub", RegisterText({kAnna, kBob, kCecilie}));

    ScriptedRun run;
    for (const Opening& opening : Openings()) {
        run.OnDialog(opening.templateId, [&](DialogDriver& d) {
            ExpectDistinctKeysIn(d, language + " " + std::to_string(opening.templateId));
            d.Escape();
        });
    }
    // The person dialog of someone with a memo list, and its memo entry with the remove button.
    run.OnDialog(IDD_PERSON, [&](DialogDriver& d) {
        ExpectDistinctKeysIn(d, language + " person with memo list");
        d.DoubleClickItem(IDC_MEMO_LIST, 0);
        d.Escape();
    });
    run.OnDialog(IDD_MEMO_ENTRY, [&](DialogDriver& d) {
        EXPECT_TRUE(d.IsVisible(IDC_MEMO_DELETE));
        ExpectDistinctKeysIn(d, language + " memo entry");
        d.Escape();
    });
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg&, DialogDriver& d) {
        ExpectDistinctKeysIn(d, language + " main window");
        // Texts shown in the language, not the template's.
        EXPECT_FALSE(d.ControlLabels().empty());
        for (const Opening& opening : Openings()) {
            opening.open(d);
        }
        // Cecilie, the one with a memo list, is last in chronological order.
        d.ClickItem(IDC_DISPLAY_LIST, 2);
        d.Click(IDC_EDIT);
        d.Escape();
    });
    std::set<int> opened(run.OpenedDialogs().begin(), run.OpenedDialogs().end());
    EXPECT_EQ(opened, (std::set<int>{IDD_ABOUTBOX, IDD_REGISTER, IDD_DELETE_CONFIRM, IDD_PERSON,
                                     IDD_MEMO_ENTRY, IDD_QUIT, IDD_SAVE_BACKUP, IDD_LOAD_BACKUP,
                                     IDD_LANGUAGE, IDD_UNDO_ALL, IDD_FIND}));
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessKeys, ::testing::Values("E", "N"));

// The menu bar's keys reach the menus, not a button that shares a word with them: Alt+F opens
// the File menu, and in Norwegian Alt+H the Help menu.
TEST_P(AccessKeys, TheMenusOpenByTheirKeys) {
    SetLanguageSetting(GetParam());
    const bool norwegian = std::string(GetParam()) == "N";
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        struct Case {
            char key;
            int position;
        };
        // The English Help menu keeps its own key, P, beside the Help button's H.
        for (const Case& c : {Case{'f', 0}, Case{norwegian ? 'h' : 'p', 1}}) {
            SCOPED_TRACE(c.key);
            d.AccessKey(c.key);
            auto* dropDown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(dropDown, nullptr);
            EXPECT_EQ(dropDown->title().toStdString(), w.GetMenuDropDownText(c.position));
            dropDown->close();
        }
        d.Close();
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
    EXPECT_EQ(run.OpenedDialogs(), std::vector<int>{IDD_REGISTER});
}

} // namespace
} // namespace jubelio::test
