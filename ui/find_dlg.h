// The Find dialog: asks for a piece of a name, in the opener's language.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

#include <string>

namespace jubelio {

class CFindDlg : public platform::CDialog {
public:
    explicit CFindDlg(platform::CDialog* parent = nullptr);

    // Set by the opener before DoModal.
    Language m_language = Language::kEnglish;
    // The text shown on opening (the last one searched for, to search again or change); after OK
    // the text typed.
    std::string m_text;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
};

} // namespace jubelio
