// SPDX-License-Identifier: GPL-3.0-or-later
// The Find dialog: asks for a piece of a name, in the opener's language.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

#include <optional>
#include <string>

namespace jubelio {

class CFindDlg : public platform::CDialog {
public:
    // Opens with text in its field: the last one searched for, to search again or change.
    CFindDlg(platform::CDialog* parent, Language language, std::string text);

    // Runs the dialog: the text typed after OK, nullopt after Cancel.
    std::optional<std::string> Run();

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    using CDialog::DoModal;

    std::string m_text;
};

} // namespace jubelio
