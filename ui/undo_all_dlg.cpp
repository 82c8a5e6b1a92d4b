// SPDX-License-Identifier: GPL-3.0-or-later
// The undo-all question. Its caption and OK label stay as the template has them in both
// languages; the question, Cancel and Help follow the opener's language.
#include "ui/undo_all_dlg.h"

#include "res/resource_ids.h"
#include "res/texts.h"

namespace jubelio {

CUndoAllDlg::CUndoAllDlg(platform::CDialog* parent, Language language)
    : CDialog(IDD_UNDO_ALL, parent), m_language(language) {
    SetTextLanguage(m_language);
    OnCommand(IDC_UNDO_HELP, [this] { OnHelp(); });
}

bool CUndoAllDlg::Run() {
    return DoModal() == platform::IDOK;
}

void CUndoAllDlg::OnHelp() {
    platform::MessageBox(this, Text(TextId::kUndoAllHelp, m_language),
                         Text(TextId::kCaption, m_language), platform::MB_OK);
}

} // namespace jubelio
