// The choice between Norwegian and English. The dialog's own texts stay in the language it
// opened in; the choice takes effect when the opener applies it after OK.
#pragma once

#include "platform/dialog.h"

#include <string>

namespace jubelio {

class CLanguageDlg : public platform::CDialog {
public:
    explicit CLanguageDlg(platform::CDialog* parent = nullptr);

    // Shown in the prompt field; set by the opener.
    std::string m_prompt;
    // The radio button selected on opening: 0 Norwegian, 1 English, -1 none.
    int m_choice = -1;
    // The code at opening, replaced by 'N' or 'E' by a click on a radio button: the result.
    char m_language = '\0';

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
};

} // namespace jubelio
