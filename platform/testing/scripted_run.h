// SPDX-License-Identifier: GPL-3.0-or-later
// Scripting real dialogs in UI tests (offscreen platform, GoogleTest). A ScriptedRun installs
// itself for the test's lifetime: each dialog that opens runs the next script queued for its
// template, inside its own modal loop; each message box takes the next queued answer instead of
// waiting for a user and is recorded. Whatever is left unused when the run ends, and every dialog
// or message box that finds nothing queued, fails the test (the dialog is then cancelled, so a
// test never hangs).
#pragma once

#include "platform/dialog.h"
#include "platform/ids.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QWidget;

namespace jubelio::platform::testing {

// What a message box showed, and how it was answered.
struct ShownMessageBox {
    std::string text;    // as given
    std::string caption; // as shown: the given caption, or the application's name
    bool captionGiven = false;
    bool warningIcon = false;
    bool yesNo = false;     // false: the OK button only
    bool defaultNo = false; // Yes/No with No as the default button
    int answer = 0;
    int ownerTemplate = 0; // template id of the owning dialog, 0 for none
};

// Drives one open dialog with real input events: focus changes fire focus-out, keys go through
// the same filters as a user's.
class DialogDriver {
public:
    explicit DialogDriver(CDialog& dialog) : m_dialog(dialog) {}

    CDialog& Dialog() { return m_dialog; }
    // The widget of a control; fails the test and returns nullptr for an unknown id.
    QWidget* Widget(int id);

    // Focuses the control as Focus does (the previous one reports KillFocus; an edit's text is
    // selected, so typing replaces it) and types the UTF-8 text as key presses. Later
    // characters go wherever the focus is by then, as a user's would.
    void Type(int id, std::string_view text);
    // Focuses the control, selects all its text and deletes it with a key press.
    void Clear(int id);
    // Clicks the control with the mouse (the press moves the focus first, as for a user).
    void Click(int id);
    // Moves the focus to the control as the Tab key would: an edit's text is selected.
    void Focus(int id);
    // Key presses to the control holding the focus (or the window).
    void Key(int qtKey, int qtModifiers = 0);
    void Enter();
    void Escape();
    void Tab();
    // Alt plus the letter: the access key.
    void AccessKey(char letter);
    // The close box of the title bar.
    void Close();
    // List box: a click on the item, a double-click on the item.
    void ClickItem(int listId, int index);
    void DoubleClickItem(int listId, int index);
    // The menu bar's item with this command, chosen as with the mouse.
    void ChooseMenuItem(int command);
    // The texts of the system-menu stand-in ("" for a separator), and choosing one of its items
    // by command (kSysCommandClose, or a command the program appended).
    std::vector<std::string> SystemMenuTexts();
    void ChooseSystemMenuItem(int command);

    // The access-key texts shown now, as the keyboard rules read them: of every control shown
    // that takes an access key (id and text), of the menu bar's titles, and of the items of its
    // drop-down at this position.
    std::vector<std::pair<int, std::string>> ControlLabels();
    std::vector<std::string> MenuBarTexts();
    std::vector<std::string> DropDownTexts(int position);

    // What the dialog shows now.
    std::string Text(int id);
    std::string Caption();
    bool IsVisible(int id);
    bool IsEnabled(int id);
    int FocusId();

private:
    CDialog& m_dialog;
};

using DialogScript = std::function<void(DialogDriver&)>;

class ScriptedRun {
public:
    ScriptedRun();
    ~ScriptedRun();
    ScriptedRun(const ScriptedRun&) = delete;
    ScriptedRun& operator=(const ScriptedRun&) = delete;

    // The next dialog built on templateId runs this script once it has opened. The script
    // should end the dialog (click OK, press Escape, ...); one that does not fails the test.
    void OnDialog(int templateId, DialogScript script);
    // The next message box gets this answer (IDOK, IDYES, IDNO).
    void AnswerMessageBox(int answer);

    // Every message box shown so far, oldest first.
    const std::vector<ShownMessageBox>& MessageBoxes() const { return m_shown; }
    // Template ids of the dialogs opened so far, in opening order.
    const std::vector<int>& OpenedDialogs() const { return m_opened; }

private:
    friend struct ScriptedRunHooks;
    struct PendingScript {
        int templateId;
        DialogScript script;
    };
    std::deque<PendingScript> m_scripts;
    std::deque<int> m_answers;
    std::vector<ShownMessageBox> m_shown;
    std::vector<int> m_opened;
};

// Delivers one tick of every running timer of every open dialog now.
void FireTimers();

// The access key a label or menu text shows: the letter after a single '&', upper-cased; empty
// for none.
std::string AccessKeyOf(std::string_view text);

} // namespace jubelio::platform::testing
