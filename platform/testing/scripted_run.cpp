// SPDX-License-Identifier: GPL-3.0-or-later
// The harness behind ScriptedRun and DialogDriver: real input events on the offscreen platform,
// scripts run inside each dialog's own modal loop, message boxes answered from a queue.
#include "platform/testing/scripted_run.h"

#include "platform/dialog_window.h"
#include "platform/qt_text.h"
#include "platform/test_hooks.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace jubelio::platform::testing {

namespace {

// The ScriptedRun that now holds the dialog-opened and message-box hooks. The constructor expects
// it to be null, so only one run is installed at a time, and the destructor sets it back to null.
ScriptedRun* g_active = nullptr;

// Gives the Qt key code that a keyboard would report with the character. ASCII goes through
// QTest's table. A Latin-1 character uses its upper-case code point, since Qt's Latin-1 key values
// equal those code points: 'é' (0xE9) becomes 'É', 0xC9, which is Qt::Key_Eacute. Any other
// character gets Key_unknown, and the event's text alone carries it.
Qt::Key KeyOf(QChar c) {
    const char16_t code = c.unicode();
    if (code < 0x80) {
        return QTest::asciiToKey(static_cast<char>(code));
    }
    if (code <= 0xFF) {
        return static_cast<Qt::Key>(c.toUpper().unicode());
    }
    return Qt::Key_unknown;
}

// Focus and key events only flow to the active window.
void Activate(QWidget* window) {
    // Does nothing for a null window or one that is already active, so each driver step can call
    // this without sending further activation events.
    if (window && QApplication::activeWindow() != window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
}

// The widget that the next key goes to: the application's focus widget after the dialog's window
// is made active, or the window itself when nothing holds the focus. It is looked up again for
// each key, so a handler that moves the focus sends later keys to the new holder.
QWidget* FocusTarget(CDialog& dialog) {
    QWidget* window = dialog.Window();
    Activate(window);
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : window;
}

} // namespace

// A friend of ScriptedRun, so the lambdas that the constructor installs can reach its private
// queues and records.
struct ScriptedRunHooks {
    // Runs inside the opened dialog's modal loop. It records the template id (0 for a dialog
    // without a template) and takes the oldest pending script for that id. Two scripts queued for
    // one template therefore run in queue order, while scripts for other templates keep their
    // places.
    static void Opened(ScriptedRun& run, CDialog& dialog) {
        const int templateId = dialog.Template() ? dialog.Template()->id : 0;
        run.m_opened.push_back(templateId);
        auto it = std::find_if(run.m_scripts.begin(), run.m_scripts.end(),
                               [&](const ScriptedRun::PendingScript& pending) {
                                   return pending.templateId == templateId;
                               });
        // With no script, the dialog is cancelled so that its modal loop returns instead of
        // waiting for input that never comes.
        if (it == run.m_scripts.end()) {
            ADD_FAILURE() << "dialog " << templateId << " opened with no script for it";
            dialog.EndDialog(IDCANCEL);
            return;
        }
        // The script is moved out before the erase because the deque entry dies with it. It is
        // erased before running, so a nested dialog that the script opens re-enters here and finds
        // only the scripts still pending.
        DialogScript script = std::move(it->script);
        run.m_scripts.erase(it);
        Activate(dialog.Window());
        DialogDriver driver(dialog);
        script(driver);
        // A dialog whose ending has begun (EndDialog was called) counts as closed even while its
        // window still exists.
        if (dialog.HasWindow() && !detail::DialogAccess::IsEnding(dialog)) {
            ADD_FAILURE() << "dialog " << templateId << " still open after its script";
            dialog.EndDialog(IDCANCEL);
        }
    }

    // Returns what the message box returns. The answer comes from the front of the queue. With
    // nothing queued, the test fails and the box gets IDNO for a Yes/No box or IDOK otherwise, so
    // the caller still receives a button the box has.
    static int Answer(ScriptedRun& run, const detail::MessageBoxShown& box) {
        ShownMessageBox shown;
        shown.text = box.text;
        shown.caption = box.caption;
        shown.captionGiven = box.captionGiven;
        shown.warningIcon = box.warningIcon;
        shown.yesNo = box.yesNo;
        shown.defaultNo = box.defaultNo;
        // 0 when the box has no owner or its owner has no template.
        shown.ownerTemplate = box.owner && box.owner->Template() ? box.owner->Template()->id : 0;
        if (run.m_answers.empty()) {
            ADD_FAILURE() << "message box with no answer queued: \"" << box.text << "\"";
            shown.answer = box.yesNo ? IDNO : IDOK;
        } else {
            shown.answer = run.m_answers.front();
            run.m_answers.pop_front();
            // A Yes/No box takes IDYES or IDNO, and an OK box takes only IDOK. A mismatch fails
            // the test, yet the answer is still recorded and returned as given.
            const bool fits =
                box.yesNo ? (shown.answer == IDYES || shown.answer == IDNO) : shown.answer == IDOK;
            EXPECT_TRUE(fits) << "answer " << shown.answer << " is no button of \"" << box.text
                              << "\"";
        }
        // Recorded in both branches, so MessageBoxes lists every box shown, including those
        // without a queued answer.
        run.m_shown.push_back(shown);
        return shown.answer;
    }
};

// Both hooks capture this. Copying is deleted and the destructor removes the hooks, so the hooks
// are gone before the object is.
ScriptedRun::ScriptedRun() {
    // EXPECT does not stop the test: a second run would still take over g_active and the hooks.
    EXPECT_EQ(g_active, nullptr) << "one ScriptedRun at a time";
    g_active = this;
    detail::SetDialogOpenedHook(
        [this](CDialog& dialog) { ScriptedRunHooks::Opened(*this, dialog); });
    detail::SetMessageBoxHook([this](const detail::MessageBoxShown& box) {
        return ScriptedRunHooks::Answer(*this, box);
    });
}

// Unhooks first, so no dialog or box opened from here on reaches this object. Then it fails the
// test once per unused script and once for all unused answers together.
ScriptedRun::~ScriptedRun() {
    detail::SetDialogOpenedHook({});
    detail::SetMessageBoxHook({});
    g_active = nullptr;
    for (const PendingScript& pending : m_scripts) {
        ADD_FAILURE() << "the script for dialog " << pending.templateId << " never ran";
    }
    if (!m_answers.empty()) {
        ADD_FAILURE() << m_answers.size() << " message box answer(s) never asked for";
    }
}

void ScriptedRun::OnDialog(int templateId, DialogScript script) {
    m_scripts.push_back({templateId, std::move(script)});
}

// Answers are used strictly first in, first out, whatever box asks next.
void ScriptedRun::AnswerMessageBox(int answer) {
    m_answers.push_back(answer);
}

// Copying the ids first keeps the loop off the dialog's timer map while each Timer call runs. Each
// timer present at the copy gets exactly one tick.
void FireTimers() {
    for (CDialog* dialog : detail::RunningDialogs()) {
        std::vector<int> ids;
        for (const auto& [id, milliseconds] : detail::DialogAccess::Timers(*dialog)) {
            ids.push_back(id);
        }
        for (int id : ids) {
            detail::DialogAccess::Timer(*dialog, id);
        }
    }
}

// An unknown id fails the test but does not stop it, so every caller checks for nullptr.
QWidget* DialogDriver::Widget(int id) {
    QWidget* widget = m_dialog.GetDlgItem(id).Widget();
    if (!widget) {
        ADD_FAILURE() << "no control " << id << " in the open dialog";
    }
    return widget;
}

// TabFocusReason makes the focus change look like a Tab press, which the header relies on to
// select an edit's text. The window is activated first because focus only moves inside the active
// window.
void DialogDriver::Focus(int id) {
    if (QWidget* widget = Widget(id)) {
        Activate(m_dialog.Window());
        widget->setFocus(Qt::TabFocusReason);
    }
}

// Example: "a😀" sends 'a' with Key_A, then both surrogate halves in one event with Key_unknown,
// because KeyOf sees the high surrogate, 0xD83D, which is above 0xFF.
void DialogDriver::Type(int id, std::string_view text) {
    Focus(id);
    const QString typed = ToQString(text);
    for (qsizetype i = 0; i < typed.size(); ++i) {
        // One key press per character: a character outside the Basic Multilingual Plane comes
        // as both halves of its surrogate pair at once, as a keyboard or an input method sends it.
        const qsizetype units =
            typed[i].isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        const QString character = typed.mid(i, units);
        // Skips the low surrogate, so the loop's ++i lands after the pair.
        i += units - 1;
        // Handlers may move the focus while typing goes on (a full field hands it on).
        QTest::sendKeyEvent(QTest::Click, FocusTarget(m_dialog), KeyOf(character[0]), character,
                            Qt::NoModifier);
        // Stops once a key has ended the dialog (Enter reaching OK, for instance), so the
        // remaining characters do not go to whatever window becomes active next.
        if (!m_dialog.HasWindow() || detail::DialogAccess::IsEnding(m_dialog)) {
            return;
        }
    }
}

// Ctrl+A and Delete each go to whatever holds the focus at that moment.
void DialogDriver::Clear(int id) {
    Focus(id);
    QTest::keyClick(FocusTarget(m_dialog), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(FocusTarget(m_dialog), Qt::Key_Delete);
}

// A hidden control fails the expectation but is still clicked, at its centre.
void DialogDriver::Click(int id) {
    QWidget* widget = Widget(id);
    if (!widget) {
        return;
    }
    EXPECT_TRUE(widget->isVisible()) << "clicking control " << id << ", which is hidden";
    Activate(m_dialog.Window());
    QTest::mouseClick(widget, Qt::LeftButton);
}

void DialogDriver::Key(int qtKey, int qtModifiers) {
    QTest::keyClick(FocusTarget(m_dialog), static_cast<Qt::Key>(qtKey),
                    Qt::KeyboardModifiers(qtModifiers));
}

void DialogDriver::Enter() {
    Key(Qt::Key_Return);
}

void DialogDriver::Escape() {
    Key(Qt::Key_Escape);
}

void DialogDriver::Tab() {
    Key(Qt::Key_Tab);
}

// The letter is upper-cased before KeyOf, so 'f' and 'F' both send Alt+Key_F.
void DialogDriver::AccessKey(char letter) {
    Key(KeyOf(QChar::fromLatin1(letter).toUpper()), Qt::AltModifier);
}

// QWidget::close sends the close event that the title bar's close box would send. Without a window
// nothing happens.
void DialogDriver::Close() {
    if (QWidget* window = m_dialog.Window()) {
        window->close();
    }
}

// Scrolls first so that the item's visualRect lies inside the viewport. The click lands at the
// centre of that rect, in viewport coordinates.
void DialogDriver::ClickItem(int listId, int index) {
    auto* view = qobject_cast<QListView*>(Widget(listId));
    if (!view) {
        ADD_FAILURE() << "control " << listId << " is no list box";
        return;
    }
    const QModelIndex at = view->model()->index(index, 0);
    view->scrollTo(at);
    Activate(m_dialog.Window());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
}

// The single click comes first, as a user's double-click begins with a press. The view is looked
// up again because that click may already have ended the dialog.
void DialogDriver::DoubleClickItem(int listId, int index) {
    ClickItem(listId, index);
    auto* view = qobject_cast<QListView*>(Widget(listId));
    if (!view || !m_dialog.HasWindow() || detail::DialogAccess::IsEnding(m_dialog)) {
        return;
    }
    const QModelIndex at = view->model()->index(index, 0);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
}

// Triggers the QAction directly rather than opening the menu with the mouse.
void DialogDriver::ChooseMenuItem(int command) {
    detail::DialogWindow* window = detail::DialogAccess::Window(m_dialog);
    QAction* action = window ? window->MenuAction(command) : nullptr;
    if (!action) {
        ADD_FAILURE() << "no menu item with command " << command;
        return;
    }
    action->trigger();
}

// Empty without a window. Separators stay in as empty strings, so positions match the menu's own.
std::vector<std::string> DialogDriver::SystemMenuTexts() {
    std::vector<std::string> texts;
    detail::DialogWindow* window = detail::DialogAccess::Window(m_dialog);
    if (!window) {
        return texts;
    }
    for (QAction* action : window->SystemMenu()->actions()) {
        texts.push_back(action->isSeparator() ? std::string() : FromQString(action->text()));
    }
    return texts;
}

// Matches the command kept in each action's data; the first match is triggered. Without a window
// it returns without failing the test, unlike for an unknown command.
void DialogDriver::ChooseSystemMenuItem(int command) {
    detail::DialogWindow* window = detail::DialogAccess::Window(m_dialog);
    if (!window) {
        return;
    }
    for (QAction* action : window->SystemMenu()->actions()) {
        if (!action->isSeparator() && action->data().toInt() == command) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no system menu item with command " << command;
}

// Follows the order of the window's entries. isVisibleTo(window) judges visibility relative to the
// dialog's window, so the result does not depend on whether the window itself is shown.
std::vector<std::pair<int, std::string>> DialogDriver::ControlLabels() {
    std::vector<std::pair<int, std::string>> labels;
    detail::DialogWindow* window = detail::DialogAccess::Window(m_dialog);
    if (!window) {
        return labels;
    }
    for (const detail::DialogEntry& entry : window->Entries()) {
        const QString label = detail::AccessKeyLabelOf(entry);
        if (!label.isEmpty() && entry.widget->isVisibleTo(window)) {
            labels.emplace_back(entry.tmpl->id, FromQString(label));
        }
    }
    return labels;
}

// Positions count up from 0 until DropDownAction returns null. Without a window the loop ends at
// once.
std::vector<std::string> DialogDriver::MenuBarTexts() {
    std::vector<std::string> texts;
    detail::DialogWindow* window = detail::DialogAccess::Window(m_dialog);
    for (int position = 0; window && window->DropDownAction(position); ++position) {
        texts.push_back(FromQString(window->DropDownAction(position)->text()));
    }
    return texts;
}

// Separators are left out here, unlike in SystemMenuTexts, so indices do not line up with menu
// positions.
std::vector<std::string> DialogDriver::DropDownTexts(int position) {
    std::vector<std::string> texts;
    detail::DialogWindow* window = detail::DialogAccess::Window(m_dialog);
    QAction* dropDown = window ? window->DropDownAction(position) : nullptr;
    if (!dropDown || !dropDown->menu()) {
        ADD_FAILURE() << "no drop-down at position " << position;
        return texts;
    }
    for (QAction* action : dropDown->menu()->actions()) {
        if (!action->isSeparator()) {
            texts.push_back(FromQString(action->text()));
        }
    }
    return texts;
}

// A null QChar means no access key and gives an empty string. Otherwise the result is that one
// character in UTF-8.
std::string AccessKeyOf(std::string_view text) {
    const QChar key = detail::AccessKeyOf(ToQString(text));
    return key.isNull() ? std::string() : FromQString(QString(key));
}

// These readers ask the dialog for its state at the moment of the call, with no events sent.
std::string DialogDriver::Text(int id) {
    return m_dialog.GetDlgItem(id).GetWindowText();
}

std::string DialogDriver::Caption() {
    return m_dialog.GetWindowText();
}

bool DialogDriver::IsVisible(int id) {
    return m_dialog.GetDlgItem(id).IsVisible();
}

bool DialogDriver::IsEnabled(int id) {
    return m_dialog.GetDlgItem(id).IsEnabled();
}

int DialogDriver::FocusId() {
    return m_dialog.GetFocusId();
}

} // namespace jubelio::platform::testing
