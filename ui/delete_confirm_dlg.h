// The small dialog that shows a person's name and date of birth and asks whether to delete them.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

#include <string>

namespace jubelio {

class CDeleteConfirmDlg : public platform::CDialog {
public:
    explicit CDeleteConfirmDlg(platform::CDialog* parent = nullptr);

    // Set by the Delete command before DoModal; shown read-only. Yes closes with IDOK, No with
    // IDCANCEL.
    std::string m_question;
    std::string m_year;
    std::string m_day;
    std::string m_month;
    std::string m_name;
    Language m_language = Language::kEnglish;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
};

} // namespace jubelio
