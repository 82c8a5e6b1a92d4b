// SPDX-License-Identifier: GPL-3.0-or-later
// The person dialog: its caption for an edit, the field rules, moving on when a field is full,
// the OK check, the memo list and the help texts.
#include "ui/person_dlg.h"

#include "core/utf8.h"

#include "core/record.h"
#include "res/resource_ids.h"
#include "res/text_format.h"
#include "res/texts.h"
#include "ui/memo_entry_dlg.h"
#include "ui/memo_text.h"

#include <string_view>
#include <utility>
#include <vector>

namespace jubelio {

using platform::IDOK;
using platform::Notification;

namespace {

void Warn(platform::CDialog* owner, std::string_view text) {
    platform::MessageBox(owner, text, "", platform::MB_OK | platform::MB_ICONWARNING);
}

} // namespace

std::string PersonHelpText(bool nameEmpty, bool hasMemoEntries, Language language) {
    if (nameEmpty) {
        return std::string(Text(TextId::kPersonHelpNoName, language));
    }
    return std::string(
        Text(hasMemoEntries ? TextId::kPersonHelpWithMemo : TextId::kPersonHelpNoMemo, language));
}

CPersonDlg::CPersonDlg(platform::CDialog* parent, Language language, PersonRecord person)
    : CDialog(IDD_PERSON, parent), m_year(std::move(person.year)), m_day(std::move(person.day)),
      m_month(std::move(person.month)), m_name(std::move(person.name)),
      m_memo(std::move(person.memo)), m_language(language) {
    SetTextLanguage(m_language);
    OnNotify(IDC_DAY, Notification::KillFocus, [this] { ApplyFieldRule(DateField::Day); });
    OnNotify(IDC_YEAR, Notification::KillFocus, [this] { ApplyFieldRule(DateField::Year); });
    OnNotify(IDC_MONTH, Notification::KillFocus, [this] { ApplyFieldRule(DateField::Month); });
    // Keeps m_name current for the help text and the memo entry dialog.
    OnNotify(IDC_NAME, Notification::KillFocus, [this] { UpdateData(true); });
    // A full field hands the focus on; leaving it runs its rule.
    OnNotify(IDC_DAY, Notification::MaxText, [this] { GetDlgItem(IDC_MONTH).SetFocus(); });
    OnNotify(IDC_MONTH, Notification::MaxText, [this] { GetDlgItem(IDC_YEAR).SetFocus(); });
    OnNotify(IDC_YEAR, Notification::MaxText, [this] { GetDlgItem(IDOK).SetFocus(); });
    OnCommand(IDC_WRITE_MEMO, [this] { OnAddMemoEntry(); });
    OnCommand(IDC_PERSON_HELP, [this] { OnHelp(); });
    OnNotify(IDC_MEMO_LIST, Notification::DoubleClick, [this] { OnChangeMemoEntry(); });
}

std::optional<PersonRecord> CPersonDlg::Run() {
    if (DoModal() != IDOK) {
        return std::nullopt;
    }
    return PersonRecord{m_name, m_day, m_month, m_year, m_memo};
}

void CPersonDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.MaxChars(IDC_YEAR, m_year, kMaxYearChars);
    dx.MaxChars(IDC_DAY, m_day, kMaxDayChars);
    dx.MaxChars(IDC_MONTH, m_month, kMaxMonthChars);
    dx.Text(IDC_NAME, m_name);
    dx.Text(IDC_MEMO_TEXT, m_memo);
}

bool CPersonDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_day.empty()) {
        m_day = "01";
        m_month = "01";
        m_year = "1970";
    }
    // The template's caption is the new person's.
    if (!m_name.empty()) {
        SetWindowText(Text(TextId::kPersonEditCaption, m_language));
    }

    platform::ListBox& memoList = GetListBox(IDC_MEMO_LIST);
    for (const std::string& entry : SplitMemoText(m_memo)) {
        memoList.AddString(entry);
    }
    UpdateData(false);
    return true;
}

bool CPersonDlg::ApplyFieldRule(DateField field) {
    if (!UpdateData(true)) {
        return false;
    }
    std::string& text = field == DateField::Day     ? m_day
                        : field == DateField::Month ? m_month
                                                    : m_year;
    const std::optional<CheckFailure> failure = CheckDateField(field, text, m_language);
    if (failure) {
        Warn(this, failure->message);
        text = failure->resetText;
    }
    UpdateData(false);
    return !failure;
}

void CPersonDlg::OnOK() {
    // Enter does not move the focus, so the rule of the date field being typed in would not
    // run by itself; a day or month out of range must not slip through that way.
    const int focus = GetFocusId();
    if ((focus == IDC_DAY && !ApplyFieldRule(DateField::Day)) ||
        (focus == IDC_MONTH && !ApplyFieldRule(DateField::Month)) ||
        (focus == IDC_YEAR && !ApplyFieldRule(DateField::Year))) {
        return;
    }
    if (!UpdateData(true)) {
        return;
    }
    if (const std::optional<std::string> failure =
            CheckPerson(m_name, m_day, m_month, m_year, m_language)) {
        Warn(this, *failure);
        return;
    }
    // A year given by the opener has not passed the field's rule; whatever is stored must read
    // back as the same year. As with every OK check, nothing is put back into the field.
    if (const std::optional<CheckFailure> failure =
            CheckDateField(DateField::Year, m_year, m_language)) {
        Warn(this, failure->message);
        return;
    }
    CDialog::OnOK();
}

std::vector<std::string> CPersonDlg::MemoListEntries() {
    platform::ListBox& memoList = GetListBox(IDC_MEMO_LIST);
    std::vector<std::string> entries;
    const int count = memoList.GetCount();
    for (int i = 0; i < count; ++i) {
        entries.push_back(memoList.GetText(i));
    }
    return entries;
}

bool CPersonDlg::MemoFits(const std::string& memo) {
    // A memo text that is already too long (written by other means) may still shrink.
    const std::size_t characters = CountCharacters(memo);
    if (characters <= kMaxMemoTextLength || characters <= CountCharacters(m_memo)) {
        return true;
    }
    Warn(this, FormatText(Text(TextId::kPersonMemoFull, m_language),
                          {std::to_string(kMaxRecordLength), std::to_string(kMaxMemoTextLength),
                           std::to_string(characters)}));
    return false;
}

void CPersonDlg::OnAddMemoEntry() {
    CMemoEntryDlg entryDlg(this, m_language, m_name);
    const MemoEntryResult result = entryDlg.Run();
    if (result.answer != MemoEntryAnswer::kOk) {
        return;
    }
    const std::string entry = ComposeMemoEntry(result.entry.key, result.entry.comment);
    std::string memo = AppendMemoEntry(m_memo, entry);
    if (!MemoFits(memo)) {
        return;
    }
    GetListBox(IDC_MEMO_LIST).AddString(entry);
    m_memo = std::move(memo);
    UpdateData(false);
}

void CPersonDlg::OnChangeMemoEntry() {
    platform::ListBox& memoList = GetListBox(IDC_MEMO_LIST);
    const int selected = memoList.GetCurSel();
    CMemoEntryDlg entryDlg(this, m_language, m_name,
                           selected >= 0 ? SplitMemoEntry(memoList.GetText(selected))
                                         : MemoEntry{});
    const MemoEntryResult result = entryDlg.Run();
    const bool changed = result.answer == MemoEntryAnswer::kOk;
    const bool remove = result.answer == MemoEntryAnswer::kRemove && selected >= 0;
    if (!changed && !remove) {
        return;
    }

    std::vector<std::string> remaining = MemoListEntries();
    if (selected >= 0) {
        remaining.erase(remaining.begin() + selected);
    }
    std::string memo = RebuildMemoText(remaining);
    std::string entry;
    if (changed) {
        entry = ComposeMemoEntry(result.entry.key, result.entry.comment);
        memo = AppendMemoEntry(memo, entry);
        if (!MemoFits(memo)) {
            return;
        }
    }
    if (selected >= 0) {
        memoList.DeleteString(selected);
    }
    if (changed) {
        memoList.AddString(entry);
    }
    m_memo = std::move(memo);
    UpdateData(false);
}

void CPersonDlg::OnHelp() {
    const bool hasEntries = GetListBox(IDC_MEMO_LIST).GetCount() > 0;
    platform::MessageBox(this, PersonHelpText(m_name.empty(), hasEntries, m_language),
                         Text(TextId::kCaption, m_language), platform::MB_OK);
}

} // namespace jubelio
