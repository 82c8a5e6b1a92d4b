// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Find: the dialog that asks for a piece of a name, and F3 for the next person
// whose name holds it. The rule of what matches is core's (core/name_search.h).
#include "core/name_search.h"
#include "platform/message_box.h"
#include "res/resource_ids.h"
#include "res/text_format.h"
#include "res/texts.h"
#include "ui/find_dlg.h"
#include "ui/register_dlg.h"

#include <optional>
#include <string>

namespace jubelio {

void CRegisterDlg::OnFind() {
    const std::optional<std::string> text = CFindDlg(this, Language(), m_findText).Run();
    if (!text || text->empty()) {
        return;
    }
    // A search begun in the dialog says once that it went on from the top, even for the text
    // searched for before.
    m_findText = *text;
    m_wrapSaid = false;
    FindNextPerson();
}

void CRegisterDlg::OnFindNext() {
    if (m_findText.empty()) {
        OnFind();
        return;
    }
    FindNextPerson();
}

void CRegisterDlg::FindNextPerson() {
    platform::ListBox& displayList = GetListBox(IDC_DISPLAY_LIST);
    const int selected = displayList.GetCurSel();
    const std::optional<NameFound> found =
        FindNextName(m_model.Lists(),
                     selected >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(selected))
                                   : std::nullopt,
                     m_findText);
    if (!found) {
        platform::MessageBox(this, FormatText(Text(TextId::kFindNothing, Language()), {m_findText}),
                             Text(TextId::kCaption, Language()), platform::MB_OK);
        return;
    }
    // Selected and scrolled into view, with the focus on the list, so that Space or a
    // double-click edits the person found.
    displayList.SetCurSel(static_cast<int>(found->position));
    displayList.SetFocus();
    if (found->wrapped && !m_wrapSaid) {
        m_wrapSaid = true;
        platform::MessageBox(this, Text(TextId::kFindWrapped, Language()),
                             Text(TextId::kCaption, Language()), platform::MB_OK);
    }
}

} // namespace jubelio
