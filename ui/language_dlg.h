// The choice between Norwegian and English. The dialog's own texts stay in the language it
// opened in; the choice takes effect when the opener applies it after OK.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

#include <optional>
#include <string>

namespace jubelio {

class CLanguageDlg : public platform::CDialog {
public:
    explicit CLanguageDlg(platform::CDialog* parent = nullptr);

    // Shown in the prompt field; set by the opener.
    std::string m_prompt;
    // The radio button selected on opening: 0 Norwegian, 1 English, -1 none.
    int m_choice = -1;
    // The opener's language, in which the dialog's texts stay.
    Language m_language = Language::kEnglish;
    // The language of the radio button clicked last: the result; none without a click.
    std::optional<Language> m_chosen;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
};

} // namespace jubelio
