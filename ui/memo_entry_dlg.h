// The dialog in which one memo entry of a person is written, changed or removed: a key text
// (normally a year) and a comment.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

#include <string>

namespace jubelio {

class CMemoEntryDlg : public platform::CDialog {
public:
    explicit CMemoEntryDlg(platform::CDialog* parent = nullptr);

    // Set by the opener before DoModal: the person's name as the person dialog holds it (shown,
    // and cited in the help text), and the language.
    std::string m_name;
    Language m_language = Language::kEnglish;
    // The entry's texts: given for an existing entry, empty for a new one; on IDOK as typed,
    // free of '#' and of line breaks.
    std::string m_key;
    std::string m_comment;
    // Tells the two ways to IDCANCEL apart: set by the remove button, cleared by Cancel.
    bool m_remove = false;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void OnHelp();
    void OnRemove();
};

// The help text, citing name when it has two characters or more and an example given name
// otherwise.
std::string MemoEntryHelpText(std::string_view name, Language language);

} // namespace jubelio
