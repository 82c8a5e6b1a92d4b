// SPDX-License-Identifier: GPL-3.0-or-later
// The choice between Norwegian and English. The dialog's own texts stay in the language it
// opened in; the choice takes effect when the opener applies it after OK.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

#include <optional>

namespace jubelio {

// What OK answered: the language of the radio button clicked last, or none when OK came without
// a click (the language and its stored code then stay as they are).
struct LanguageChoice {
    std::optional<Language> chosen;
};

class CLanguageDlg : public platform::CDialog {
public:
    // Opens in the opener's language, with its radio button selected.
    CLanguageDlg(platform::CDialog* parent, Language language);

    // Runs the dialog: the choice after OK, nullopt after Cancel.
    std::optional<LanguageChoice> Run();

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    using CDialog::DoModal;

    // The radio button selected: 0 Norwegian, 1 English, -1 none.
    int m_choice;
    // The opener's language, in which the dialog's texts stay.
    Language m_language;
    // The language of the radio button clicked last; none without a click.
    std::optional<Language> m_chosen;
};

} // namespace jubelio
