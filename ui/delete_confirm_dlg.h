// SPDX-License-Identifier: GPL-3.0-or-later
// The small dialog that shows a person's name and date of birth and asks whether to delete them.
#pragma once

#include "core/language.h"
#include "core/record.h"
#include "platform/dialog.h"

#include <string>

namespace jubelio {

class CDeleteConfirmDlg : public platform::CDialog {
public:
    // Shows the person's name and date read-only (the memo list is not shown), in language.
    CDeleteConfirmDlg(platform::CDialog* parent, Language language, const PersonRecord& person);

    // Runs the dialog: true after Yes, false after No.
    bool Run();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    using CDialog::DoModal;

    std::string m_year;
    std::string m_day;
    std::string m_month;
    std::string m_name;
    Language m_language;
};

} // namespace jubelio
