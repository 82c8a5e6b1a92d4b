// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of every UI test executable: a QApplication first (on the offscreen platform unless
// the caller chose another), then GoogleTest. A dialog asked for a control it does not hold
// throws, naming the id and the dialog, instead of handing out an inert stand-in.
#include "platform/dialog.h"
#include "platform/test_hooks.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    jubelio::platform::detail::SetUnknownControlHook(
        [](const jubelio::platform::CDialog& dialog, int id, std::string_view what) {
            throw std::logic_error("dialog " + std::to_string(dialog.Template()->id) + " (\"" +
                                   dialog.GetWindowText() + "\") has no " + std::string(what) +
                                   " with id " + std::to_string(id));
        });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
