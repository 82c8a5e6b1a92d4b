// SPDX-License-Identifier: GPL-3.0-or-later
// The life of a modal run: creation hook, init, end, destroy; timers, nested dialogs, the
// system-menu stand-in and painting.
#include "platform/resource_art.h"
#include "platform/testing/scripted_run.h"
#include "res/resource_ids.h"
#include "test_form.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace jubelio::platform::test {
namespace {

using testing::DialogDriver;
using testing::ScriptedRun;
using Log = std::vector<std::string>;

class LifeDialog : public CDialog {
public:
    explicit LifeDialog(const DialogTemplate& tmpl = kFormTemplate) : CDialog(tmpl) {}
    Log log;
    int createResult = 0;
    bool endInInit = false;
    std::string fieldAtDestroy;
    std::vector<int> ticks;

protected:
    int OnCreate() override {
        log.push_back(GetDlgItem(IDC_FIELD).Widget() ? "create with controls" : "create");
        SetTimer(7, 60000);
        return createResult;
    }
    bool OnInitDialog() override {
        log.push_back("init");
        GetDlgItem(IDC_FIELD).SetWindowText("typed");
        if (endInInit) {
            EndDialog(IDOK);
        }
        return CDialog::OnInitDialog();
    }
    void OnDestroy() override {
        log.push_back("destroy");
        fieldAtDestroy = GetDlgItem(IDC_FIELD).GetWindowText();
    }
    void OnTimer(int id) override { ticks.push_back(id); }
};

TEST(DialogRun, CreationHookRunsBeforeTheControlsAndCanRefuse) {
    LifeDialog refused;
    refused.createResult = -1;
    EXPECT_EQ(refused.DoModal(), -1);
    EXPECT_EQ(refused.log, (Log{"create"}));

    ScriptedRun run;
    LifeDialog dialog;
    run.OnDialog(kFormTemplate.id, [](DialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.log, (Log{"create", "init", "destroy"}));
    // The controls still stand while the destroy hook runs, and are gone after it.
    EXPECT_EQ(dialog.fieldAtDestroy, "typed");
    EXPECT_FALSE(dialog.HasWindow());
    EXPECT_EQ(dialog.GetDlgItem(IDC_FIELD).GetWindowText(), "");
}

TEST(DialogRun, EndingDuringInitNeverShowsTheDialog) {
    ScriptedRun run; // no script: a dialog that opened would fail the test
    LifeDialog dialog;
    dialog.endInInit = true;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.log, (Log{"create", "init", "destroy"}));
    EXPECT_TRUE(run.OpenedDialogs().empty());
}

TEST(DialogRun, MissingTemplateFails) {
    CDialog dialog(4711);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(dialog.GetDlgItem(1).Exists());
    dialog.GetDlgItem(1).SetWindowText("ignored");
    EXPECT_EQ(dialog.GetListBox(1).AddString("ignored"), -1);
}

// Ticks reach the window behind a nested dialog: fired at once by the harness, and for real
// while the child's modal loop runs.
TEST(DialogRun, TimerTicksArriveWhileAChildDialogIsOpen) {
    ScriptedRun run;
    LifeDialog parent;
    run.OnDialog(kFormTemplate.id, [&](DialogDriver& d) {
        CDialog child(kListTemplate);
        d.Dialog().SetTimer(8, 5);
        run.OnDialog(kListTemplate.id, [&](DialogDriver& c) {
            testing::FireTimers();
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return std::count(parent.ticks.begin(), parent.ticks.end(), 8) >= 2; }));
            c.Escape();
        });
        child.DoModal();
        d.Dialog().KillTimer(8);
        d.Dialog().KillTimer(7);
        const std::size_t before = parent.ticks.size();
        testing::FireTimers();
        EXPECT_EQ(parent.ticks.size(), before);
        d.Escape();
    });
    parent.DoModal();
    ASSERT_FALSE(parent.ticks.empty());
    EXPECT_EQ(std::count(parent.ticks.begin(), parent.ticks.end(), 7), 1);
}

class SystemMenuDialog : public CDialog {
public:
    SystemMenuDialog() : CDialog(IDD_REGISTER) {}
    std::vector<int> commands;

protected:
    bool OnInitDialog() override {
        AppendSystemMenuSeparator();
        AppendSystemMenuItem(IDM_ABOUTBOX, "&About Jubelio...");
        return CDialog::OnInitDialog();
    }
    void OnSysCommand(int command) override {
        commands.push_back(command);
        if (command != IDM_ABOUTBOX) {
            CDialog::OnSysCommand(command);
        }
    }
};

TEST(DialogRun, SystemMenuStandInCarriesTheAppendedItems) {
    ScriptedRun run;
    SystemMenuDialog dialog;
    run.OnDialog(IDD_REGISTER, [](DialogDriver& d) {
        EXPECT_EQ(d.SystemMenuTexts(), (std::vector<std::string>{"Mi&nimize", "Ma&ximize", "&Close",
                                                                 "", "&About Jubelio..."}));
        // A right-click on the window's free area opens it (the picture's corner is free).
        QWidget* client = d.Dialog().GetDlgItem(IDC_DISPLAY_LIST).Widget()->parentWidget();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(3, 3),
                                client->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(client, &click);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        popup->close();
        d.ChooseSystemMenuItem(IDM_ABOUTBOX);
        d.ChooseSystemMenuItem(kSysCommandClose);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.commands, (std::vector<int>{IDM_ABOUTBOX, kSysCommandClose}));
}

class PictureDialog : public CDialog {
public:
    PictureDialog() : CDialog(IDD_REGISTER) {}

protected:
    void OnPaint(Painter& painter) override { painter.DrawPicture(IDB_PICTURE, 10, 10, 90, 90); }
};

TEST(DialogRun, PaintingDrawsThePictureScaledIntoItsRectangle) {
    ScriptedRun run;
    PictureDialog dialog;
    run.OnDialog(IDD_REGISTER, [](DialogDriver& d) {
        QWidget* client = d.Dialog().GetDlgItem(IDC_DISPLAY_LIST).Widget()->parentWidget();
        const QImage image = client->grab().toImage();
        const QRgb background = image.pixel(5, 5);
        int changed = 0;
        for (int y = 10; y < 100; y += 3) {
            for (int x = 10; x < 100; x += 3) {
                changed += image.pixel(x, y) != background ? 1 : 0;
            }
        }
        EXPECT_GT(changed, 300); // most of the 900 samples lie on the picture
        EXPECT_EQ(image.pixel(105, 105), background);
        d.Escape();
    });
    dialog.DoModal();
}

// The picture is drawn from a pixmap rendered once per size; it must land where and as large as
// the vectors drawn straight onto the target would, at either pixel ratio, on the first drawing
// and on a later one.
TEST(DialogRun, ThePictureFromItsPixmapMatchesThePictureDrawnStraight) {
    for (const qreal ratio : {1.0, 2.0}) {
        for (const QRectF target : {QRectF(10, 10, 90, 90), QRectF(3, 40, 57, 31)}) {
            SCOPED_TRACE(::testing::Message()
                         << "ratio " << ratio << " at " << target.x() << "," << target.y() << " "
                         << target.width() << "x" << target.height());
            const auto canvas = [ratio] {
                QImage image(QSize(120, 120) * ratio, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::white);
                return image;
            };
            // A scaling transform makes the drawing go straight to the target.
            QImage straight = canvas();
            {
                QPainter painter(&straight);
                painter.scale(0.5, 0.5);
                ASSERT_TRUE(DrawPictureResource(painter, IDB_PICTURE,
                                                QRectF(target.topLeft() * 2, target.size() * 2)));
            }
            for (int drawing = 0; drawing < 2; ++drawing) {
                QImage cached = canvas();
                {
                    QPainter painter(&cached);
                    ASSERT_TRUE(DrawPictureResource(painter, IDB_PICTURE, target));
                }
                int differing = 0;
                int inside = 0;
                for (int y = 0; y < straight.height(); ++y) {
                    for (int x = 0; x < straight.width(); ++x) {
                        const QRgb a = straight.pixel(x, y);
                        const QRgb b = cached.pixel(x, y);
                        const int difference =
                            std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
                        differing += difference > 48 ? 1 : 0;
                        inside += a != qRgb(255, 255, 255) ? 1 : 0;
                    }
                }
                EXPECT_GT(inside, 100);
                // Only edge pixels may blend differently.
                EXPECT_LT(differing, inside / 50) << "drawing " << drawing;
            }
        }
    }
}

// The window icon is rendered only when asked for, but then in every size, each from the source
// drawn for it where there is one; an icon without sources is null from the start.
TEST(DialogRun, TheWindowIconOffersEverySizeOfItsSources) {
    const QIcon icon = LoadIconResource(IDI_JUBELIO);
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(sizes,
              (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    for (int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32),
                  IconPixmap(IDI_JUBELIO, size).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_TRUE(LoadIconResource(4242).isNull());
}

// A wrong id must not pass unseen as an inert control: the harness makes it throw, naming the
// dialog and the id.
TEST(DialogRun, AnIdTheTemplateDoesNotHoldFailsNamingDialogAndId) {
    RecordingForm form;
    struct Case {
        const char* name;
        std::function<void()> ask;
        std::string what;
    };
    const std::vector<Case> cases = {
        {"unknown control", [&] { form.GetDlgItem(4242); }, "has no control with id 4242"},
        {"unknown list box", [&] { form.GetListBox(4243); }, "has no list box with id 4243"},
        {"edit asked for as a list box", [&] { form.GetListBox(IDC_FIELD); },
         "has no list box with id " + std::to_string(IDC_FIELD)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.ask();
            ADD_FAILURE() << "no failure";
        } catch (const std::logic_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.what), std::string::npos) << message;
            EXPECT_NE(message.find("dialog 9001 (\"Form\")"), std::string::npos) << message;
        }
    }
    EXPECT_NO_THROW(form.GetDlgItem(IDC_FIELD));
    CDialog lists(kListTemplate);
    EXPECT_NO_THROW(lists.GetListBox(IDC_LIST));
}

} // namespace
} // namespace jubelio::platform::test
