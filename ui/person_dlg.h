// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog in which a person's name, date of birth and memo list are entered or changed. It
// checks each date field as the focus leaves it and the whole person on OK; it never touches
// the register.
#pragma once

#include "core/language.h"
#include "core/record.h"
#include "platform/dialog.h"
#include "ui/person_checks.h"

#include <optional>
#include <string>
#include <vector>

namespace jubelio {

class CPersonDlg : public platform::CDialog {
public:
    // The person as the dialog opens with them: all empty for a new person. The dialog speaks
    // language.
    CPersonDlg(platform::CDialog* parent, Language language, PersonRecord person = {});

    // Runs the dialog; after OK the person's texts exactly as typed, never padded or trimmed,
    // with the memo list as one text. nullopt when the dialog was cancelled.
    std::optional<PersonRecord> Run();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    using CDialog::DoModal;

    // Reads the fields, runs the field's rule and, when it fails, warns and puts the reset text
    // back. False when the rule failed.
    bool ApplyFieldRule(DateField field);
    void OnAddMemoEntry();
    void OnChangeMemoEntry();
    void OnHelp();
    // Shows the refusal and returns false when memo would not fit into a person record.
    bool MemoFits(const std::string& memo);
    std::vector<std::string> MemoListEntries();

    std::string m_year;
    std::string m_day;
    std::string m_month;
    std::string m_name;
    // The memo list as one text, appended to or rebuilt as entries come and go.
    std::string m_memo;
    Language m_language;
};

// The help text for the person as last read: no name yet, a name without memo entries, or a
// name with some.
std::string PersonHelpText(bool nameEmpty, bool hasMemoEntries, Language language);

} // namespace jubelio
