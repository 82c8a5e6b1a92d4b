// SPDX-License-Identifier: GPL-3.0-or-later
// The memo entry dialog: the '#' check, the remove button, its three ways out and the help text.
#include "ui/memo_entry_dlg.h"

#include "core/utf8.h"

#include "core/record.h"
#include "res/resource_ids.h"
#include "res/texts.h"
#include "ui/memo_text.h"

#include <string_view>
#include <utility>
#include <vector>

namespace jubelio {

using platform::IDCANCEL;

namespace {

// Cited by the help text while the person has no name of two characters or more.
constexpr std::string_view kExampleName = "Kari";

} // namespace

std::string MemoEntryHelpText(std::string_view name, Language language) {
    std::string text(Text(TextId::kMemoHelpBeforeName, language));
    // A name still being typed may be longer than a stored one; the help cites what a stored
    // name can hold.
    text += CountCharacters(name) >= 2 ? FirstCharacters(name, kMaxNameLength) : kExampleName;
    text += Text(TextId::kMemoHelpAfterName, language);
    return text;
}

CMemoEntryDlg::CMemoEntryDlg(platform::CDialog* parent, Language language, std::string name,
                             MemoEntry entry)
    : CDialog(IDD_MEMO_ENTRY, parent), m_name(std::move(name)), m_language(language),
      m_key(std::move(entry.key)), m_comment(std::move(entry.comment)) {
    SetTextLanguage(m_language);
    OnCommand(IDC_MEMO_HELP, [this] { OnHelp(); });
    OnCommand(IDC_MEMO_DELETE, [this] { OnRemove(); });
}

MemoEntryResult CMemoEntryDlg::Run() {
    m_remove = false;
    const int result = DoModal();
    const MemoEntryAnswer answer = result == platform::IDOK ? MemoEntryAnswer::kOk
                                   : m_remove               ? MemoEntryAnswer::kRemove
                                                            : MemoEntryAnswer::kCancel;
    return {answer, {m_key, m_comment}};
}

void CMemoEntryDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_MEMO_KEY, m_key);
    dx.Text(IDC_MEMO_COMMENT, m_comment);
    dx.Text(IDC_MEMO_NAME, m_name);
}

bool CMemoEntryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Only an entry with a comment can be removed from here; a new entry never can.
    GetDlgItem(IDC_MEMO_DELETE).ShowWindow(!m_comment.empty());
    return true;
}

void CMemoEntryDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    // '#' separates the parts of a person record, so it may stand in neither text.
    if (m_comment.find('#') != std::string::npos || m_key.find('#') != std::string::npos) {
        platform::MessageBox(this, Text(TextId::kMemoHashRefused, m_language), "",
                             platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    // The comment field takes several lines; a line break in a record would split it in two when
    // the register file is read again. The key is treated alike, whatever way text reached it.
    std::string key = LineBreaksToBlanks(m_key);
    std::string comment = LineBreaksToBlanks(m_comment);
    // An entry that reading the register would skip would be shown and saved, then lost.
    if (!MemoEntryReadsBack(ComposeMemoEntry(key, comment))) {
        platform::MessageBox(this, Text(TextId::kMemoTooShort, m_language), "",
                             platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    m_key = std::move(key);
    m_comment = std::move(comment);
    EndDialog(platform::IDOK);
}

void CMemoEntryDlg::OnRemove() {
    m_remove = true;
    EndDialog(IDCANCEL);
}

void CMemoEntryDlg::OnHelp() {
    platform::MessageBox(this, MemoEntryHelpText(m_name, m_language),
                         Text(TextId::kCaption, m_language), platform::MB_OK);
}

} // namespace jubelio
