// The dialog in which a person's name, date of birth and memo list are entered or changed. It
// checks each date field as the focus leaves it and the whole person on OK; it never touches
// the register.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"
#include "ui/person_checks.h"

#include <string>
#include <vector>

namespace jubelio {

class CPersonDlg : public platform::CDialog {
public:
    explicit CPersonDlg(platform::CDialog* parent = nullptr);

    // Set by the opener before DoModal (all empty for a new person), read back after IDOK: the
    // texts exactly as typed, never padded or trimmed.
    std::string m_year;
    std::string m_day;
    std::string m_month;
    std::string m_name;
    // The memo list as one text, appended to or rebuilt as entries come and go.
    std::string m_memo;
    Language m_language = Language::kEnglish;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    // Reads the fields, runs the field's rule and, when it fails, warns and puts the reset text
    // back. False when the rule failed.
    bool ApplyFieldRule(DateField field);
    void OnAddMemoEntry();
    void OnChangeMemoEntry();
    void OnHelp();
    // Shows the refusal and returns false when memo would not fit into a person record.
    bool MemoFits(const std::string& memo);
    std::vector<std::string> MemoListEntries();
};

// The help text for the person as last read: no name yet, a name without memo entries, or a
// name with some.
std::string PersonHelpText(bool nameEmpty, bool hasMemoEntries, Language language);

} // namespace jubelio
