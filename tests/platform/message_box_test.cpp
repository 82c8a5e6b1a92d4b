// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: caption rules, buttons, icon, and text shown as given.
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/testing/scripted_run.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace jubelio::platform::test {
namespace {

using testing::ScriptedRun;

// One row of the caption table: the caption passed to MessageBox, with nullopt meaning none was
// given, and the caption the scripted run must record for it.
struct CaptionCase {
    std::optional<std::string_view> caption;
    std::string shown;
};

// Each case gets a fresh ScriptedRun, so the recorded list holds exactly one box, and the scripted
// IDOK must come back as the result. The nullopt case expects ApplicationName() while "" stays
// empty, so an empty caption is not treated as a missing one; captionGiven tells the two apart.
TEST(MessageBox, CaptionAsGivenEmptyOrTheApplicationName) {
    const CaptionCase cases[] = {
        {"Jubelio", "Jubelio"}, {"", ""}, {std::nullopt, ApplicationName()}};
    for (const CaptionCase& c : cases) {
        ScriptedRun run;
        run.AnswerMessageBox(IDOK);
        EXPECT_EQ(MessageBox(nullptr, "text", c.caption, MB_OK), IDOK);
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        EXPECT_EQ(run.MessageBoxes()[0].caption, c.shown);
        EXPECT_EQ(run.MessageBoxes()[0].captionGiven, c.caption.has_value());
    }
}

// Queued answers are used in call order: the first box gets IDNO, the second IDYES, the third
// IDOK. The recorded flags show that MB_YESNO and MB_ICONWARNING are read apart from each other:
// both set, only Yes/No, only the warning icon.
TEST(MessageBox, ButtonsAndIconFollowTheType) {
    ScriptedRun run;
    run.AnswerMessageBox(IDNO);
    run.AnswerMessageBox(IDYES);
    run.AnswerMessageBox(IDOK);
    EXPECT_EQ(MessageBox(nullptr, "q", "", MB_YESNO | MB_ICONWARNING), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "q", "", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBox(nullptr, "w", "", MB_OK | MB_ICONWARNING), IDOK);
    const auto& boxes = run.MessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(boxes[0].yesNo && boxes[0].warningIcon);
    EXPECT_TRUE(boxes[1].yesNo && !boxes[1].warningIcon);
    EXPECT_TRUE(!boxes[2].yesNo && boxes[2].warningIcon);
}

// The real box, shown and answered with its own button: what the user sees.
struct ShownBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// A zero-delay timer is queued before the blocking MessageBox call. It fires inside the box's own
// modal loop, copies what the active QMessageBox shows into seen, and clicks the button for
// answer, which ends the loop. MessageBox then returns the mapped result. The text holds '&' and a
// blank line so that plain-text display can be checked.
ShownBox ShowAndAnswer(std::optional<std::string_view> caption, unsigned type,
                       QMessageBox::StandardButton answer, int* result) {
    ShownBox seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->textFormat(), box->icon()};
        box->button(answer)->click();
    });
    *result = MessageBox(nullptr, "Error: Cannot read A&B\n\nNo such file", caption, type);
    return seen;
}

// An empty caption must give a blank title, and clicking No must map back to IDNO. The second
// call, with no caption and MB_OK, checks that the title falls back to the application name and
// that no icon appears without MB_ICONWARNING.
TEST(MessageBox, RealBoxShowsTextAndCaptionAsGiven) {
    int result = 0;
    ShownBox seen = ShowAndAnswer("", MB_YESNO | MB_ICONWARNING, QMessageBox::No, &result);
    EXPECT_EQ(result, IDNO);
    EXPECT_TRUE(seen.title.trimmed().isEmpty()); // not replaced by the application's name
    EXPECT_EQ(seen.text, QStringLiteral("Error: Cannot read A&B\n\nNo such file"));
    EXPECT_EQ(seen.format, Qt::PlainText); // '&' as itself, '\n' as a line break
    EXPECT_EQ(seen.icon, QMessageBox::Warning);

    seen = ShowAndAnswer(std::nullopt, MB_OK, QMessageBox::Ok, &result);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(seen.title, QApplication::applicationName());
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

} // namespace
} // namespace jubelio::platform::test
