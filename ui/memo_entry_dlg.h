// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog in which one memo entry of a person is written, changed or removed: a key text
// (normally a year) and a comment.
#pragma once

#include "core/language.h"
#include "core/record.h"
#include "platform/dialog.h"

#include <string>

namespace jubelio {

// The three ways out of the memo entry dialog.
enum class MemoEntryAnswer {
    kOk,     // the entry as typed is to be kept
    kCancel, // nothing changes
    kRemove, // the entry is to be removed from the memo list
};

struct MemoEntryResult {
    MemoEntryAnswer answer;
    // After kOk the entry's texts as typed, free of '#' and of line breaks; otherwise the entry
    // the dialog opened with.
    MemoEntry entry;
};

class CMemoEntryDlg : public platform::CDialog {
public:
    // name: the person's name as the person dialog holds it (shown, and cited in the help text);
    // entry: the entry's texts, empty for a new one. The dialog speaks language.
    CMemoEntryDlg(platform::CDialog* parent, Language language, std::string name,
                  MemoEntry entry = {});

    MemoEntryResult Run();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    using CDialog::DoModal;

    void OnHelp();
    void OnRemove();

    std::string m_name;
    Language m_language;
    std::string m_key;
    std::string m_comment;
    // Tells the two ways to IDCANCEL apart: set by the remove button only.
    bool m_remove = false;
};

// The help text, citing name when it has two characters or more and an example given name
// otherwise.
std::string MemoEntryHelpText(std::string_view name, Language language);

} // namespace jubelio
