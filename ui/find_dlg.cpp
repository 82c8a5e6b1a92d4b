// SPDX-License-Identifier: GPL-3.0-or-later
// The Find dialog. Its OK reads "OK" in both languages, as in the program's other dialogs.
#include "ui/find_dlg.h"

#include "res/resource_ids.h"

#include <utility>

namespace jubelio {

CFindDlg::CFindDlg(platform::CDialog* parent, Language language, std::string text)
    : CDialog(IDD_FIND, parent), m_text(std::move(text)) {
    SetTextLanguage(language);
}

std::optional<std::string> CFindDlg::Run() {
    if (DoModal() != platform::IDOK) {
        return std::nullopt;
    }
    return m_text;
}

void CFindDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_FIND_TEXT, m_text);
}

} // namespace jubelio
