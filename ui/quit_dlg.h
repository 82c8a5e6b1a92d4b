// The question before the program ends by the Exit command. It asks whether to quit, not whether
// to save: unsaved changes are saved on the way out in any case.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

namespace jubelio {

class CQuitDlg : public platform::CDialog {
public:
    explicit CQuitDlg(platform::CDialog* parent = nullptr);

    // Set by the opener before DoModal.
    Language m_language = Language::kEnglish;

protected:
    bool OnInitDialog() override;
};

} // namespace jubelio
