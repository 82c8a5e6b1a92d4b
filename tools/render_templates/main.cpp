// SPDX-License-Identifier: GPL-3.0-or-later
// render_templates FOLDER: builds every dialog template of the program as a real window on the
// offscreen platform and saves each as FOLDER/template_<id>.png, the main window with its menu
// bar and picture.
#include "platform/dialog.h"
#include "platform/test_hooks.h"
#include "res/resource_ids.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int kLastTemplateId = 32767;

using jubelio::platform::CDialog;
using jubelio::platform::Painter;

// The main window paints its picture itself; the template alone does not show it.
class RenderedDialog : public CDialog {
public:
    explicit RenderedDialog(int templateId) : CDialog(templateId) {}

protected:
    void OnPaint(Painter& painter) override {
        if (Template()->menu != 0) {
            painter.DrawPicture(jubelio::IDB_PICTURE, 10, 10, 90, 90);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_templates FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_templates: cannot create %s\n", argv[1]);
        return 1;
    }

    int failures = 0;
    int rendered = 0;
    jubelio::platform::detail::SetDialogOpenedHook([&](CDialog& dialog) {
        const QString path =
            folder.filePath(QStringLiteral("template_%1.png").arg(dialog.Template()->id));
        if (dialog.Window()->grab().save(path)) {
            std::printf("%s\n", qPrintable(path));
            ++rendered;
        } else {
            std::fprintf(stderr, "render_templates: cannot write %s\n", qPrintable(path));
            ++failures;
        }
        dialog.EndDialog(jubelio::platform::IDCANCEL);
    });
    for (int id = 1; id <= kLastTemplateId; ++id) {
        if (jubelio::res::FindDialogTemplate(id) != nullptr) {
            RenderedDialog dialog(id);
            dialog.SetIcon(jubelio::IDI_JUBELIO);
            dialog.DoModal();
        }
    }
    jubelio::platform::detail::SetDialogOpenedHook({});
    if (rendered == 0) {
        std::fprintf(stderr, "render_templates: no templates found\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
