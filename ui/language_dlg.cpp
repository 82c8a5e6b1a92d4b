// SPDX-License-Identifier: GPL-3.0-or-later
// The language dialog: the last radio button clicked decides, OK without a click keeps the
// language and its stored code.
#include "ui/language_dlg.h"

#include "res/resource_ids.h"

namespace jubelio {

CLanguageDlg::CLanguageDlg(platform::CDialog* parent, Language language)
    : CDialog(IDD_LANGUAGE, parent), m_choice(language == Language::kNorwegian ? 0 : 1),
      m_language(language) {
    SetTextLanguage(m_language);
    OnCommand(IDC_NORWEGIAN, [this] { m_chosen = Language::kNorwegian; });
    OnCommand(IDC_ENGLISH, [this] { m_chosen = Language::kEnglish; });
}

std::optional<LanguageChoice> CLanguageDlg::Run() {
    if (DoModal() != platform::IDOK) {
        return std::nullopt;
    }
    return LanguageChoice{m_chosen};
}

void CLanguageDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Radio(IDC_NORWEGIAN, m_choice);
}

} // namespace jubelio
