// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start-up, the lists and their order, the day-change refresh, painting, the
// register file as the window reads and writes it, save, undo all, exit, language and help.
#include "ui/register_dlg.h"

#include "platform/accessibility.h"
#include "platform/clock.h"
#include "platform/front_windows.h"
#include "platform/function_key.h"
#include "platform/system_error_text.h"
#include "platform/termination.h"
#include "platform/working_directory.h"
#include "res/resource_ids.h"
#include "res/texts.h"
#include "storage/language_setting.h"
#include "storage/register_file.h"
#include "storage/register_session.h"
#include "storage/settings_profile.h"
#include "ui/about_dlg.h"
#include "ui/file_messages.h"
#include "ui/help_texts.h"
#include "ui/language_dlg.h"
#include "ui/quit_dlg.h"
#include "ui/undo_all_dlg.h"

#include <array>
#include <cerrno>
#include <optional>
#include <string_view>
#include <utility>

namespace jubelio {

namespace {

// Timer id handed to SetTimer in OnCreate. At 5000 ms the date is checked every five seconds, and
// the clock fields, when shown, refresh at the same rate.
constexpr int kDayChangeTimer = 1;
constexpr int kDayChangePeriodMs = 5000;
// The text file OnImport reads, passed to ReadTextImport with its name as it stands.
constexpr std::string_view kImportFileName = "jubelio.txt";

// The picture stands above the column of buttons, scaled down from its full size.
constexpr int kPictureLeft = 10;
// OnPaint draws the picture in this square and ApplyLanguage describes the same square to screen
// readers, so both always cover the same 90 by 90 area at (10, 10).
constexpr int kPictureTop = 10;
constexpr int kPictureSize = 90;

// The order in which New makes them visible.
constexpr std::array<int, 6> kClockFields = {IDC_CLOCK_YEAR, IDC_CLOCK_MONTH,  IDC_CLOCK_DAY,
                                             IDC_CLOCK_HOUR, IDC_CLOCK_MINUTE, IDC_CLOCK_SECOND};

// The radio buttons of the orders, in the order of their group.
struct SortButton {
    // The command id of the radio button.
    int id;
    // The model order the button selects.
    SortOrder order;
};

// The place of an entry in this table is the index dx.Radio receives for the group starting at
// IDC_SORT_ALPHABETICAL. The entries must follow the group's own order, or a different button
// would be checked.
constexpr std::array<SortButton, 4> kSortButtons = {{
    {IDC_SORT_ALPHABETICAL, SortOrder::kAlphabetical},
    {IDC_SORT_DATE, SortOrder::kDate},
    {IDC_SORT_AGE, SortOrder::kAge},
    {IDC_SORT_CHRONOLOGICAL, SortOrder::kChronological},
}};

// The place in the radio group of the button that shows the order.
int SortButtonOf(SortOrder order) {
    // Linear search by order. For example, SortOrder::kAge is found at place 2, the third button
    // of the group.
    for (std::size_t button = 0; button < kSortButtons.size(); ++button) {
        if (kSortButtons[button].order == order) {
            return static_cast<int>(button);
        }
    }
    // Reached only for an order that has no entry in the table.
    return -1;
}

} // namespace

// Holds nest: each one raises m_holds, and only the release that brings the count back to zero
// runs the work deferred while a command was busy.
CRegisterDlg::DayChangeHold::DayChangeHold(CRegisterDlg& dialog) : m_dialog(dialog) {
    ++m_dialog.m_holds;
}

CRegisterDlg::DayChangeHold::~DayChangeHold() {
    m_dialog.ReleaseHold();
}

// Every command wired through WireCommand runs under a DayChangeHold. The sort buttons and the
// list's double-click are wired directly, so they take their hold themselves. This keeps the
// day-change rebuild from shifting list positions under a running command.
CRegisterDlg::CRegisterDlg() : CDialog(IDD_REGISTER) {
    WireCommand(IDC_NEW, &CRegisterDlg::OnNew);
    WireCommand(IDC_EDIT, &CRegisterDlg::OnEdit);
    WireCommand(IDC_DELETE, &CRegisterDlg::OnDelete);
    WireCommand(IDC_SAVE, &CRegisterDlg::OnSave);
    WireCommand(IDC_EXIT, &CRegisterDlg::OnExit);
    WireCommand(ID_FILE_EXIT, &CRegisterDlg::OnExit);
    WireCommand(IDC_UNDO_ALL, &CRegisterDlg::OnUndoAll);
    WireCommand(IDC_HELP, &CRegisterDlg::OnHelpButton);
    WireCommand(IDC_IMPORT, &CRegisterDlg::OnImport);
    WireCommand(IDC_REVERSE, &CRegisterDlg::OnReverse);
    WireCommand(ID_FILE_SAVE_BACKUP, &CRegisterDlg::OnSaveBackup);
    WireCommand(ID_FILE_LOAD_BACKUP, &CRegisterDlg::OnLoadBackup);
    WireCommand(ID_FILE_LANGUAGE, &CRegisterDlg::OnLanguage);
    WireCommand(ID_FILE_FIND, &CRegisterDlg::OnFind);
    WireCommand(ID_FILE_FIND_NEXT, &CRegisterDlg::OnFindNext);
    WireCommand(ID_FILE_IMPORT_CONTACTS, &CRegisterDlg::OnImportContacts);
    WireCommand(ID_FILE_EXPORT_CALENDAR, &CRegisterDlg::OnExportCalendar);
    WireCommand(ID_HELP_HELP, &CRegisterDlg::OnProgramHelp);
    WireCommand(ID_HELP_ABOUT, &CRegisterDlg::OnAbout);
    for (std::size_t button = 0; button < kSortButtons.size(); ++button) {
        OnCommand(kSortButtons[button].id, [this, order = kSortButtons[button].order] {
            DayChangeHold hold(*this);
            OnSortOrder(order);
        });
    }
    OnNotify(IDC_DISPLAY_LIST, platform::Notification::DoubleClick, [this] {
        DayChangeHold hold(*this);
        OnEdit();
    });
    OnNotify(IDC_DISPLAY_LIST, platform::Notification::SelectionChange, [] {});
}

// Detaches the view from the model and the list boxes tied to it in OnInitDialog, here as well as
// at the end of OnDestroy.
CRegisterDlg::~CRegisterDlg() {
    m_view.Detach();
}

// The lambda keeps the member pointer and holds the day-change refresh for as long as the handler
// and any dialog it opens run.
void CRegisterDlg::WireCommand(int id, void (CRegisterDlg::*handler)()) {
    OnCommand(id, [this, handler] {
        DayChangeHold hold(*this);
        (this->*handler)();
    });
}

// A failed base creation is passed on as -1, and then no timer is started.
int CRegisterDlg::OnCreate() {
    if (CDialog::OnCreate() == -1) {
        return -1;
    }
    // The timer is started at creation. Ticks that come while a command holds the lists are
    // deferred by OnTimer.
    SetTimer(kDayChangeTimer, kDayChangePeriodMs);
    return 0;
}

bool CRegisterDlg::OnInitDialog() {
    // Ties the model to the visible list and to the hidden record store list.
    m_view.Attach(m_model, &GetListBox(IDC_DISPLAY_LIST), &GetListBox(IDC_RECORD_STORE));
    CDialog::OnInitDialog();

    // The About entry is added to the system menu only when the resource string exists.
    // OnSysCommand recognises it by IDM_ABOUTBOX.
    const std::string_view aboutEntry = res::LoadResourceString(IDS_ABOUTBOX);
    if (!aboutEntry.empty()) {
        AppendSystemMenuSeparator();
        AppendSystemMenuItem(IDM_ABOUTBOX, aboutEntry);
    }
    SetIcon(IDI_JUBELIO);
    // F1 is routed to ID_HELP_HELP, that is, to OnProgramHelp.
    platform::BindFunctionKey(*this, 1, ID_HELP_HELP);
    // A logout or a kill ends the window as its close box does, so unsaved changes are saved.
    platform::InstallTerminationHandler([this] { EndByRequest(); });

    // The stored language is set on the model before the file is loaded. ApplyLanguage runs after
    // the load, so its rebuild shows the loaded records in that language.
    m_dirty = false;
    m_languageCode = ReadStoredLanguage();
    m_model.SetLanguage(LanguageOfCode(m_languageCode));
    ReadToday();
    const int error = LoadDataFile();
    ApplyLanguage();
    // A missing file is a new register; any other failure must not pass for an empty one.
    if (error != 0 && error != ENOENT) {
        // The warning appears after ApplyLanguage, so it is already in the stored language.
        platform::MessageBox(
            this,
            ReadErrorMessage(Language(), kRegisterFileName, platform::GetSystemErrorText(error)),
            std::nullopt, platform::MB_OK);
    }
    return true;
}

void CRegisterDlg::OnDestroy() {
    // Set first, so that ReleaseHold and EndByRequest no longer call OnCancel on a window that is
    // already going away.
    m_destroying = true;
    // No further termination request reaches this window while it is being destroyed.
    platform::InstallTerminationHandler([] {});
    CDialog::OnDestroy();
    if (m_dirty) {
        // The result does not matter: the write goes ahead with the members as they are.
        UpdateData(true);
        // Save on closing may fall back to a rescue copy. The questions are asked as in an
        // ordinary save, and the language setting is written along with the register.
        const ClosingOutcome closing = m_session.SaveOnClosing(
            m_model.Lists(), [this](SaveQuestion q) { return AskBeforeSaving(q); },
            SettingFromLanguage(m_languageCode));
        std::string text;
        unsigned type = platform::MB_OK;
        // A successful save needs no message of its own; only a failure to store the language
        // setting is reported.
        if (closing.save.step == SaveStep::kSaved) {
            m_dirty = false;
            ReportSettingError(closing.save.settingError);
        } else {
            // When the save failed, the failure text and a blank line come before the rescue
            // notice. When it was declined, only the rescue notice is shown.
            if (closing.save.step == SaveStep::kFailed) {
                text = FailedWriteMessage(kRegisterFileName, closing.save) + "\n\n";
            }
            if (closing.rescued()) {
                text += RescueNotice(Language(), closing.rescue.path);
            } else {
                text += RescueFailedNotice(Language(),
                                           platform::GetSystemErrorText(closing.rescue.error));
                // The warning icon is added only when the rescue copy also could not be written.
                type |= platform::MB_ICONWARNING;
            }
        }
        // The notice about a kept original is joined to any text already there with a blank line,
        // so every outcome is shown in one message box.
        if (!closing.save.keptOriginal.empty()) {
            text += (text.empty() ? "" : "\n\n") +
                    OriginalKeptNotice(Language(), closing.save.keptOriginal);
        }
        if (!text.empty()) {
            platform::MessageBox(this, text, Text(TextId::kCaption, Language()), type);
        }
    }
    m_view.Detach();
}

void CRegisterDlg::DoDataExchange(platform::DataExchange& dx) {
    // The controls show the model's order; its commands change it, so nothing is read back.
    if (!dx.saving()) {
        bool reversed = m_model.Reversed();
        int button = SortButtonOf(m_model.Order());
        dx.Check(IDC_REVERSE, reversed);
        dx.Radio(IDC_SORT_ALPHABETICAL, button);
    }
    // The clock fields are exchanged in both directions. An UpdateData(true) reads them back into
    // the members, which ReadToday later overwrites.
    dx.Integer(IDC_CLOCK_YEAR, m_clockYear);
    dx.Integer(IDC_CLOCK_DAY, m_clockDay);
    dx.Integer(IDC_CLOCK_MINUTE, m_clockMinute);
    dx.Integer(IDC_CLOCK_MONTH, m_clockMonth);
    dx.Integer(IDC_CLOCK_SECOND, m_clockSecond);
    dx.Integer(IDC_CLOCK_HOUR, m_clockHour);
}

void CRegisterDlg::ReadToday() {
    const platform::SystemTime now = platform::GetLocalTime();
    // The model always learns the date, even while the clock fields are hidden.
    m_model.SetToday({now.year, now.month, now.day});
    if (ClockFieldsShown()) {
        m_clockYear = now.year;
        m_clockMonth = now.month;
        m_clockDay = now.day;
        m_clockHour = now.hour;
        m_clockMinute = now.minute;
        m_clockSecond = now.second;
        // A full UpdateData is used here, unlike in ShowClockTime, so it also resets the order
        // buttons to the model's state.
        UpdateData(false);
    }
}

void CRegisterDlg::OnTimer(int) {
    // A command may hold a list position across its dialog; the rebuild waits until it is done.
    if (m_holds > 0) {
        m_tickWaiting = true;
        ShowClockTime();
        return;
    }
    DayChangeTick();
}

void CRegisterDlg::ShowClockTime() {
    if (!ClockFieldsShown()) {
        return;
    }
    const platform::SystemTime now = platform::GetLocalTime();
    m_clockYear = now.year;
    m_clockMonth = now.month;
    m_clockDay = now.day;
    m_clockHour = now.hour;
    m_clockMinute = now.minute;
    m_clockSecond = now.second;
    const std::array<int, 6> values = {m_clockYear, m_clockMonth,  m_clockDay,
                                       m_clockHour, m_clockMinute, m_clockSecond};
    // Field by field: UpdateData would also push the order buttons a command may be using.
    for (std::size_t i = 0; i < kClockFields.size(); ++i) {
        // Each value goes to the field at the same place in kClockFields, for example values[3],
        // the hour, to IDC_CLOCK_HOUR.
        GetDlgItem(kClockFields[i]).SetWindowText(std::to_string(values[i]));
    }
}

void CRegisterDlg::DayChangeTick() {
    const Date before = Today();
    ReadToday();
    const Date after = Today();
    // The lists are rebuilt only when the date itself changes. For example, a tick at 23:59:58
    // followed by one at 00:00:03 rebuilds them; ticks within the same day only refresh the clock.
    if (before.year != after.year || before.month != after.month || before.day != after.day) {
        RebuildLists();
        UpdateData(false);
    }
}

void CRegisterDlg::ReleaseHold() {
    // Inner holds return at once; only the outermost release goes on.
    if (--m_holds > 0) {
        return;
    }
    // A pending end request wins over a waiting tick, and in that case the waiting tick is never
    // run.
    if (m_endRequested) {
        m_endRequested = false;
        // The window may already be gone, or in OnDestroy, by the time the last hold ends.
        if (HasWindow() && !m_destroying) {
            OnCancel();
        }
        return;
    }
    if (m_tickWaiting) {
        m_tickWaiting = false;
        if (HasWindow() && !m_destroying) {
            DayChangeTick();
        }
    }
}

void CRegisterDlg::EndByRequest() {
    if (!HasWindow() || m_destroying) {
        return;
    }
    // While a command runs, its dialogs are closed first. The window itself is ended by
    // ReleaseHold once that command returns.
    if (m_holds > 0) {
        // The command in progress ends once its dialogs have been cancelled; then the window.
        m_endRequested = true;
        platform::CloseWindowsInFront(*this);
        return;
    }
    platform::CloseWindowsInFront(*this);
    OnCancel();
}

void CRegisterDlg::RebuildLists() {
    // The model reorders and refills the lists, and UpdateData(false) brings the order buttons and
    // clock fields in line with it.
    m_model.Rebuild();
    UpdateData(false);
}

bool CRegisterDlg::ClockFieldsShown() const {
    // The year field stands for all six: New shows them together.
    const platform::Control& year = const_cast<CRegisterDlg*>(this)->GetDlgItem(IDC_CLOCK_YEAR);
    // The fields are shown only as a group, so checking the year field's hidden style is enough.
    // This also returns false before the window exists.
    return HasWindow() && year.Exists() && (year.GetStyle() & res::kHidden) == 0;
}

void CRegisterDlg::ShowClockFields() {
    for (int id : kClockFields) {
        // Clearing the hidden style does not repaint by itself, hence the Invalidate below.
        GetDlgItem(id).ModifyStyle(res::kHidden, 0);
    }
    Invalidate();
}

bool CRegisterDlg::ReadRegisterFile(const std::string& path, bool replace) {
    const platform::ResolvedPath resolved = platform::ResolvePath(path);
    RegisterFileRead read;
    // When the path cannot be resolved, its error code goes into the same read-error message that
    // a failed open gets.
    if (resolved.ok()) {
        read = m_session.LoadOther(resolved.fileName, m_model,
                                   replace ? RegisterModel::LoadMode::kReplace
                                           : RegisterModel::LoadMode::kAppend);
    } else {
        read.error = resolved.error;
    }
    if (!read.opened) {
        platform::MessageBox(
            this, ReadErrorMessage(Language(), path, platform::GetSystemErrorText(read.error)),
            std::nullopt, platform::MB_OK);
        return false;
    }
    UpdateData(false);
    return true;
}

int CRegisterDlg::LoadDataFile() {
    // The error code goes back to the caller, which decides whether to report it. OnInitDialog
    // reports it, except for a missing file; OnUndoAll does not.
    const int error = m_session.Load(m_model);
    if (error == 0) {
        UpdateData(false);
    }
    return error;
}

bool CRegisterDlg::WriteRegisterFile(const std::string& path, bool reducedRecords) {
    const platform::ResolvedPath resolved = platform::ResolvePath(path);
    SaveOutcome outcome;
    if (resolved.ok()) {
        outcome = m_session.WriteOther(
            resolved.fileName, m_model.Lists(), reducedRecords,
            [this](SaveQuestion q) { return AskBeforeSaving(q); },
            SettingFromLanguage(m_languageCode));
    } else {
        outcome.error = resolved.error;
    }
    // A declined question ends the write without a message, because the user already answered it.
    if (outcome.step == SaveStep::kDeclined) {
        return false;
    }
    if (outcome.step == SaveStep::kFailed) {
        platform::MessageBox(this, FailedWriteMessage(path, outcome), std::nullopt,
                             platform::MB_OK);
        return false;
    }
    ReportSettingError(outcome.settingError);
    return true;
}

std::string CRegisterDlg::FailedWriteMessage(std::string_view path,
                                             const SaveOutcome& outcome) const {
    // The message includes where the old contents were rescued to and whether they were written
    // back.
    return WriteErrorWithOldContents(Language(), path, platform::GetSystemErrorText(outcome.error),
                                     outcome.write.rescuePath, outcome.write.oldBytesBack);
}

void CRegisterDlg::ReportSettingError(int error) {
    if (error != 0) {
        platform::MessageBox(this,
                             SettingNotStoredMessage(Language(), SettingsProfilePath(),
                                                     platform::GetSystemErrorText(error)),
                             Text(TextId::kCaption, Language()),
                             platform::MB_OK | platform::MB_ICONWARNING);
    }
}

bool CRegisterDlg::AskBeforeSaving(SaveQuestion question) {
    std::string text;
    // Replacing a file loses what is in it, so No is the default there; saving in UTF-8 loses
    // nothing.
    unsigned type = platform::MB_YESNO | platform::MB_ICONWARNING;
    switch (question) {
    case SaveQuestion::kReplaceUnread:
        text = ReplaceUnreadQuestion(Language());
        // MB_DEFBUTTON2 makes No the default. A replace question is answered No by just pressing
        // Enter.
        type |= platform::MB_DEFBUTTON2;
        break;
    case SaveQuestion::kReplaceChanged:
        text = ReplaceChangedQuestion(Language());
        type |= platform::MB_DEFBUTTON2;
        break;
    case SaveQuestion::kSaveAsUtf8:
        text = Text(TextId::kSaveAsUtf8Question, Language());
        break;
    }
    // Any answer other than Yes counts as No, so a closed box also declines.
    return platform::MessageBox(this, text, Text(TextId::kCaption, Language()), type) ==
           platform::IDYES;
}

void CRegisterDlg::SaveRegister() {
    // The result does not matter: the write goes ahead with the members as they are.
    UpdateData(true);
    const SaveOutcome outcome = m_session.Save(
        m_model.Lists(), [this](SaveQuestion q) { return AskBeforeSaving(q); },
        SettingFromLanguage(m_languageCode));
    // Only a completed save clears m_dirty. A declined or failed save leaves it set, so the
    // closing save in OnDestroy tries again.
    if (outcome.step == SaveStep::kSaved) {
        m_dirty = false;
        ReportSettingError(outcome.settingError);
    } else if (outcome.step == SaveStep::kFailed) {
        platform::MessageBox(this, FailedWriteMessage(kRegisterFileName, outcome), std::nullopt,
                             platform::MB_OK);
    }
    // Shown whatever the save step was, as a separate box after any failure message.
    if (!outcome.keptOriginal.empty()) {
        platform::MessageBox(this, OriginalKeptNotice(Language(), outcome.keptOriginal),
                             Text(TextId::kCaption, Language()), platform::MB_OK);
    }
}

void CRegisterDlg::OnSave() {
    SaveRegister();
}

void CRegisterDlg::OnUndoAll() {
    // Undo all reloads the register file over the model, which drops every change in memory.
    if (CUndoAllDlg(this, Language()).Run()) {
        LoadDataFile();
    }
}

void CRegisterDlg::OnExit() {
    if (CQuitDlg(this, Language()).Run()) {
        // OnOK ends the dialog. The save of unsaved changes then happens in OnDestroy.
        OnOK();
    }
}

void CRegisterDlg::OnLanguage() {
    const std::optional<LanguageChoice> choice = CLanguageDlg(this, Language()).Run();
    if (!choice) {
        return;
    }
    UpdateData(false);
    // The register is marked as changed even when no new language was chosen, so the language
    // setting is written with the next save.
    m_dirty = true;
    if (choice->chosen) {
        m_model.SetLanguage(*choice->chosen);
        m_languageCode = CodeOfLanguage(*choice->chosen);
    }
    ApplyLanguage();
}

void CRegisterDlg::ApplyLanguage() {
    // Applies the texts, the accessible names and a rebuild of the lists, all in the current
    // language.
    SetTextLanguage(Language());
    // What a screen reader says for the list and the picture, which have no label on screen.
    platform::SetAccessibleName(GetDlgItem(IDC_DISPLAY_LIST),
                                Text(TextId::kDisplayListName, Language()));
    platform::DescribePicture(*this, kPictureLeft, kPictureTop, kPictureSize, kPictureSize,
                              Text(TextId::kPictureDescription, Language()));
    RebuildLists();
}

void CRegisterDlg::OnHelpButton() {
    // The first part of the help differs depending on whether the register holds any records.
    platform::MessageBox(this,
                         MainWindowHelpText(Language(), m_model.Count() > 0) +
                             MainWindowCommandsHelpText(Language()),
                         Text(TextId::kCaption, Language()), platform::MB_OK);
}

void CRegisterDlg::OnProgramHelp() {
    platform::MessageBox(this, ProgramHelpText(Language()), Text(TextId::kCaption, Language()),
                         platform::MB_OK);
}

void CRegisterDlg::OnAbout() {
    CAboutDlg(this, Language()).Run();
}

void CRegisterDlg::OnSysCommand(int command) {
    // The low four bits of a system command are cleared before comparing, as the system may use
    // them.
    if ((command & 0xFFF0) == IDM_ABOUTBOX) {
        DayChangeHold hold(*this);
        OnAbout();
        return;
    }
    CDialog::OnSysCommand(command);
}

void CRegisterDlg::OnSortOrder(SortOrder order) {
    m_model.SetOrder(order);
    RebuildLists();
    UpdateData(false);
}

void CRegisterDlg::OnReverse() {
    m_model.SetReversed(!m_model.Reversed());
    RebuildLists();
}

// A developer's door for bringing in records typed elsewhere, one per line. It does not mark
// the register as changed.
void CRegisterDlg::OnImport() {
    RegisterFileRead read = ReadTextImport(std::string(kImportFileName));
    if (!read.opened) {
        // Nothing is lost by a missing file: the program goes on with the register as it is.
        platform::MessageBox(this, Text(TextId::kImportFileMissing, Language()), std::nullopt,
                             platform::MB_OK);
        return;
    }
    // The imported records are appended to the model, and m_dirty is left as it was.
    m_model.Load(std::move(read.records), RegisterModel::LoadMode::kAppend);
}

void CRegisterDlg::OnPaint(platform::Painter& painter) {
    if (IsIconic()) {
        // Centres the icon, rounding halves up. For example, a client width of 37 and an icon
        // width of 32 give x = (37 - 32 + 1) / 2 = 3.
        const int x = (painter.ClientWidth() - platform::Painter::IconWidth() + 1) / 2;
        const int y = (painter.ClientHeight() - platform::Painter::IconHeight() + 1) / 2;
        painter.DrawIcon(IDI_JUBELIO, x, y);
        return;
    }
    painter.DrawPicture(IDB_PICTURE, kPictureLeft, kPictureTop, kPictureSize, kPictureSize);
}

} // namespace jubelio
