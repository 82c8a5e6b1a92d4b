// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's tests share: a fresh working directory, settings folder and data folder
// for each test, a clock set to a chosen moment, and the register as the window shows it.
#pragma once

#include "core/display_line.h"
#include "platform/clock.h"
#include "platform/testing/scripted_run.h"
#include "res/resource_ids.h"
#include "storage/settings_profile.h"
#include "tests/support/test_support.h"
#include "ui/register_dlg.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio::test {

namespace fs = std::filesystem;

using platform::testing::DialogDriver;
using platform::testing::ScriptedRun;

// Three people the main window tests use; on 13 February 1999 Bob's birthday is tomorrow, Anna's
// in March, Cecilie's was yesterday.
inline const std::string kAnna = "Anna Lind#7 3 1962#";
inline const std::string kBob = "Bob#14 2 1970#";
inline const std::string kCecilie = "Cecilie#12 2 1950#1998 ring";

// The clock fields of the open main window shown the one way a user shows them: New, with a
// person whose name begins with "Vis Dato" (who is then in the register, unsaved).
inline void ShowClockFields(ScriptedRun& run, DialogDriver& main) {
    run.OnDialog(IDD_PERSON, [](DialogDriver& d) {
        d.Type(IDC_NAME, "Vis Dato");
        d.Click(IDOK);
    });
    main.Click(IDC_NEW);
}

// The register file's bytes for these records, as the program writes them.
inline std::string RegisterText(const std::vector<std::string>& records) {
    std::string text;
    for (const std::string& record : records) {
        text += "1001:" + record + "\r\n";
    }
    return text;
}

// Every item of a list box of a running dialog, as the list box shows it.
inline std::vector<std::string> ListItems(platform::CDialog& dialog, int listId) {
    platform::ListBox& list = dialog.GetListBox(listId);
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i) {
        items.push_back(list.GetText(i));
    }
    return items;
}

// Every line of the display list as the list box shows it.
inline std::vector<std::string> ShownLines(CRegisterDlg& dlg) {
    return ListItems(dlg, IDC_DISPLAY_LIST);
}

// The lines these records should show, in this order.
inline std::vector<std::string> LinesFor(const std::vector<std::string>& records, Date today,
                                         char language) {
    std::vector<std::string> lines;
    for (const std::string& record : records) {
        lines.push_back(MakeDisplayLine(record, today, LanguageOfCode(language)));
    }
    return lines;
}

// The record store holds exactly these records, and each display line, in the language, stands
// at the index of its record.
inline void ExpectListsOf(DialogDriver& d, const std::vector<std::string>& records, Date today,
                          char language) {
    EXPECT_EQ(ListItems(d.Dialog(), IDC_RECORD_STORE), records);
    EXPECT_EQ(ListItems(d.Dialog(), IDC_DISPLAY_LIST), LinesFor(records, today, language));
}

// Fills the person dialog's date fields with real keys; an empty text leaves its field empty.
inline void TypeDate(DialogDriver& d, const std::string& day, const std::string& month,
                     const std::string& year) {
    for (auto [id, text] :
         {std::pair{IDC_DAY, day}, std::pair{IDC_MONTH, month}, std::pair{IDC_YEAR, year}}) {
        d.Clear(id);
        if (!text.empty()) {
            d.Type(id, text);
        }
    }
}

inline std::vector<std::string> StoredRecords(const CRegisterDlg& dlg) {
    std::vector<std::string> records;
    for (std::size_t i = 0; i < dlg.Model().Count(); ++i) {
        records.push_back(dlg.Model().Record(i));
    }
    return records;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "jubelio-ui-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        m_root = pattern;
        m_work = m_root / "work";
        fs::create_directories(m_work);
        fs::create_directories(m_root / "config");
        SaveEnvironment("XDG_CONFIG_HOME", (m_root / "config").string());
        SaveEnvironment("XDG_DATA_HOME", (m_root / "data").string());
        fs::current_path(m_work);
        SetClock(1999, 2, 13);
    }

    void TearDown() override {
        platform::SetClockForTesting(std::nullopt);
        fs::current_path(m_previous);
        for (const auto& [name, value] : m_savedEnvironment) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    static void SetClock(int year, int month, int day, int hour = 12, int minute = 0,
                         int second = 0) {
        platform::SystemTime time;
        time.year = year;
        time.month = month;
        time.day = day;
        time.hour = hour;
        time.minute = minute;
        time.second = second;
        platform::SetClockForTesting(time);
    }

    static void SetLanguageSetting(std::string_view value) {
        ASSERT_EQ(StoreProfileValue(SettingsProfilePath(), "MJUB", "LANG", value), 0);
    }
    // The stored value, or nullopt when the profile holds none.
    static std::optional<std::string> LanguageSetting() {
        const std::string absent = "\x01";
        std::string value = ReadProfileValue(SettingsProfilePath(), "MJUB", "LANG", absent);
        return value == absent ? std::nullopt : std::optional<std::string>(value);
    }

    // A backup file loaded into the open main window as a user loads one: File > Load backup,
    // the path typed, and the box that adds it to the register ticked or not. The register is
    // then unsaved.
    static void LoadBackup(ScriptedRun& run, DialogDriver& main, const fs::path& file, bool add) {
        run.OnDialog(IDD_LOAD_BACKUP, [file, add](DialogDriver& d) {
            d.Type(IDC_BACKUP_PATH, file.string());
            // Ticked already, and disabled, while the register is empty.
            if (d.Dialog().GetDlgItem(IDC_ADD_TO_EXISTING).GetCheck() != add) {
                d.Click(IDC_ADD_TO_EXISTING);
            }
            d.Click(IDOK);
        });
        main.ChooseMenuItem(ID_FILE_LOAD_BACKUP);
    }

    // People added to the register in the open main window as a user adds the people of a
    // backup: their records in a file outside the working directory, loaded by LoadBackup.
    void AddPeople(ScriptedRun& run, DialogDriver& main, const std::vector<std::string>& records) {
        const fs::path file = m_root / "people.jub";
        WriteBytes(file, RegisterText(records));
        LoadBackup(run, main, file, true);
    }

    // Runs the main window with the script as its user; the script ends it.
    static void RunMainWindow(ScriptedRun& run, CRegisterDlg& dlg,
                              std::function<void(CRegisterDlg&, DialogDriver&)> script) {
        run.OnDialog(IDD_REGISTER, [&dlg, script](DialogDriver& d) { script(dlg, d); });
        dlg.DoModal();
    }

    void SaveEnvironment(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        m_savedEnvironment.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    fs::path m_root;
    fs::path m_work;
    fs::path m_previous;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_savedEnvironment;
};

} // namespace jubelio::test
