// SPDX-License-Identifier: GPL-3.0-or-later
// The edit controls of a dialog: single-line and multi-line fields, what a paste or a drop brings
// into them, and the length rules both kinds share. Lengths count characters (code points), so a
// field takes as many letters of any script as of any other.
#pragma once

#include "res/dialog_template.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace jubelio::platform {
class CDialog;
} // namespace jubelio::platform

namespace jubelio::platform::detail {

struct ControlSite;

// What an edit holds before the program sets a limit of its own.
inline constexpr int kDefaultEditLimit = 32767;

// The most characters the edit with this id takes: the limit its dialog set, else the default.
int EditLimit(CDialog& dialog, int id);

// The length of an edit's text and, in *selected, of its selection, in characters; a line break
// of a multi-line edit counts two (CR LF), as the program reads it.
int EditLength(const QWidget* edit, int* selected);

// Whether a text that comes in by a paste or a drop holds a control character other than a line
// break (a tab, an escape, a NUL): such a text is refused whole, and the field reports it.
bool HoldsRefusedControl(const QString& text);

// The maximum length to give Qt's line edit for a limit in characters. Qt counts UTF-16 units, in
// which a character takes one or two; the program's own checks keep the count in characters.
int LineEditUnits(int limitCharacters);

// A multi-line edit that cuts pasted text to the field's limit and refuses one that holds a
// control character.
class MultiLineEdit : public QPlainTextEdit {
public:
    explicit MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {}
    std::function<int()> limit; // characters, line breaks counting two
    std::function<void()> refused;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// A single-line edit. What a paste or a drop brings in has one blank for each line break (CR LF,
// LF or CR): the field would hide the break, and a record that took it in would split in two
// when the register file is read again. It is cut to the room the field's limit leaves, never
// inside a character; a text with another control character is refused.
class SingleLineEdit : public QLineEdit {
public:
    explicit SingleLineEdit(QWidget* parent) : QLineEdit(parent) {}
    std::function<int()> limit; // characters
    std::function<void()> refused;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Replaces the selection by text, its line breaks made blanks, cut to the room left.
    void InsertPasted(const QString& text);
};

// The edit a template row describes, single- or multi-line by its style.
QWidget* MakeEdit(const ControlSite& site, const res::ControlTemplate& control);

// Whether an edit (of either kind) refuses typing.
bool IsReadOnlyEdit(const QWidget* edit);

} // namespace jubelio::platform::detail
