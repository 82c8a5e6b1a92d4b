// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the register model shown in its list boxes in one of four orders, with the
// commands that change, save, undo, relabel and explain it. Every command is a handler here; the
// register itself, its order and its rules are the model's.
#pragma once

#include "core/calendar.h"
#include "core/language.h"
#include "core/register_model.h"
#include "platform/dialog.h"
#include "platform/file_chooser.h"
#include "storage/register_session.h"
#include "ui/display_list_view.h"

#include <functional>
#include <optional>
#include <string>

namespace jubelio {

class CRegisterDlg : public platform::CDialog {
public:
    CRegisterDlg();
    ~CRegisterDlg() override;

    // What the window holds, for the tests and the benchmark to read: the register, whether it
    // holds changes not yet written to data.jub, and the language code of the settings profile
    // as this window will store it.
    const RegisterModel& Model() const { return m_model; }
    bool Dirty() const { return m_dirty; }
    char LanguageCode() const { return m_languageCode; }

protected:
    int OnCreate() override;
    bool OnInitDialog() override;
    void OnDestroy() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnTimer(int id) override;
    void OnSysCommand(int command) override;
    void OnPaint(platform::Painter& painter) override;

private:
    // Keeps the day-change refresh waiting while it lives: a command that holds a list position
    // across its dialog must not see the lists rebuilt under it. A tick that fell into the hold
    // runs when the last hold ends. Every command of this window runs inside one already.
    class DayChangeHold {
    public:
        explicit DayChangeHold(CRegisterDlg& dialog);
        ~DayChangeHold();
        DayChangeHold(const DayChangeHold&) = delete;
        DayChangeHold& operator=(const DayChangeHold&) = delete;

    private:
        CRegisterDlg& m_dialog;
    };

    // Commands of the person editing, of the backup, of Find and of the contacts import and
    // calendar export, each group in a file of its own.
    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnSaveBackup();
    void OnLoadBackup();
    void OnFind();
    void OnFindNext();
    void OnImportContacts();
    void OnExportCalendar();

    // Commands defined with the window.
    void OnSave();
    void OnUndoAll();
    void OnExit();
    void OnLanguage();
    void OnHelpButton();
    void OnProgramHelp();
    void OnAbout();
    void OnImport();
    void OnSortOrder(SortOrder order);
    void OnReverse();

    // Reads a register file into the lists, every record in chronological position. False when
    // the file could not be read; the lists are then as they were, and the user has seen why.
    bool ReadRegisterFile(const std::string& path, bool replace);
    // Writes the record store to a register file, replacing it only once the new contents are
    // safely on disk, and then stores the language setting. False after a failure, which the
    // user has then seen.
    bool WriteRegisterFile(const std::string& path, bool reducedRecords);
    // Writes data.jub; the dirty flag is cleared only when the write succeeded. A data.jub that
    // could not be read at start-up, or that someone else changed since this window read or
    // wrote it, is replaced only after the user said yes.
    void SaveRegister();
    // Relabels the window and its menu in the model's language and rebuilds the lists.
    void ApplyLanguage();
    // Reads today from the clock, and the clock fields too while they are shown.
    void ReadToday();
    // Places every record anew by the model's order, with lines for today in the model's
    // language, and shows that order in the controls.
    void RebuildLists();
    Date Today() const { return m_model.Today(); }
    // Shows the six clock fields; nothing hides them again.
    void ShowClockFields();
    bool ClockFieldsShown() const;
    // Ends the window as its close box does (the destroy handler then saves); a dialog open on
    // top of it is cancelled first. For a termination signal.
    void EndByRequest();

    jubelio::Language Language() const { return m_model.Language(); }
    void WireCommand(int id, void (CRegisterDlg::*handler)());
    void DayChangeTick();
    void ReleaseHold();
    // Reads data.jub at start-up and for Undo all; 0 or the errno.
    int LoadDataFile();
    // The question a save of data.jub asks before it goes on; true for yes.
    bool AskBeforeSaving(SaveQuestion question);
    // Tells the user that the language setting could not be stored (errno), when it could not.
    void ReportSettingError(int error);
    // Why a register file (as the user named it) could not be written, and after a failed write
    // in place, where its old contents are.
    std::string FailedWriteMessage(std::string_view path, const SaveOutcome& outcome) const;
    // Shows the time in the clock fields only, leaving today and the lists alone.
    void ShowClockTime();
    // Selects and shows the next person whose name holds m_findText, or says that none does.
    void FindNextPerson();
    // Back to the directory a command started in, after a file chooser moved the working
    // directory to the folder chosen: data.jub is found through it. The directory is remembered
    // by the file system's own name for it, so that any folder comes back.
    void PutBackDirectory(const std::optional<std::string>& directory);
    // Runs the file chooser and `act` on the file chosen, from the directory the command started
    // in and back to it.
    void WithChosenFile(const platform::FileChooserOptions& options,
                        const std::function<void(const std::string&)>& act);
    // Adds the contacts of the vCard file chosen (as the chooser names it) to the register and
    // shows the import's report; a file that cannot be read or is no vCard file is told.
    void ImportContactsFrom(const std::string& path);
    // Writes the register as a calendar to the file chosen (as the chooser names it); a failure
    // and the people left out are told.
    void ExportCalendarTo(const std::string& path);

    // Exchanged with the controls by UpdateData. The order and its direction are the model's:
    // the controls only show them.
    int m_clockYear = 0;
    int m_clockDay = 0;
    int m_clockMinute = 0;
    int m_clockMonth = 0;
    int m_clockSecond = 0;
    int m_clockHour = 0;

    // The record store, the display list and their order; today and the language live here too.
    RegisterModel m_model{Date{}, jubelio::Language::kEnglish};
    // The language code as stored, written back unchanged until the language command picks a
    // language.
    char m_languageCode = '\0';
    bool m_dirty = false;
    DisplayListView m_view;
    int m_holds = 0;
    // The text Find searches for, and whether this search has said that it went on from the top.
    std::string m_findText;
    bool m_wrapSaid = false;
    bool m_tickWaiting = false;
    bool m_endRequested = false;
    bool m_destroying = false;
    // data.jub as this window read it and saves it.
    RegisterSession m_session;
};

} // namespace jubelio
