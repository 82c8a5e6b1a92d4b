// The About box: the program's name and version, what it is, who wrote it, and that it is free.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

namespace jubelio {

class CAboutDlg : public platform::CDialog {
public:
    explicit CAboutDlg(platform::CDialog* parent = nullptr);

    // Set by the opener before DoModal.
    Language m_language = Language::kEnglish;

protected:
    bool OnInitDialog() override;
};

} // namespace jubelio
