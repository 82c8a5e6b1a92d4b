// The question before every change since the last save is thrown away, with its help.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

#include <string>

namespace jubelio {

class CUndoAllDlg : public platform::CDialog {
public:
    explicit CUndoAllDlg(platform::CDialog* parent = nullptr);

    // Set by the opener before DoModal.
    Language m_language = Language::kEnglish;
    // Shown in the question field; chosen by the language as the window is created.
    std::string m_question;

protected:
    int OnCreate() override;
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void OnHelp();
};

} // namespace jubelio
