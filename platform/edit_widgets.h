// The edit controls of a dialog: single-line and multi-line fields that hold only what
// Windows-1252 can hold, and the length rules both kinds share.
#pragma once

#include "res/dialog_template.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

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

// The length of an edit's text and, in *selected, of its selection; a line break of a
// multi-line edit counts two (CR LF), as the program reads it.
int EditLength(const QWidget* edit, int* selected);

// Refuses every text that holds a character Windows-1252 cannot hold (typed or pasted).
class Cp1252Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// A multi-line edit that refuses pasted or dropped text the code page cannot hold, and cuts
// pasted text to the field's limit.
class MultiLineEdit : public QPlainTextEdit {
public:
    explicit MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {}
    std::function<int()> limit; // characters, line breaks counting two

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// A single-line edit. What a paste or a drop brings in has one blank for each line break (CR LF,
// LF or CR): the field would hide the break, and a record that took it in would split in two
// when the register file is read again.
class SingleLineEdit : public QLineEdit {
public:
    explicit SingleLineEdit(QWidget* parent) : QLineEdit(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Replaces the selection by text, its line breaks made blanks.
    void InsertBlanked(const QString& text);
};

// The edit a template row describes, single- or multi-line by its style.
QWidget* MakeEdit(const ControlSite& site, const res::ControlTemplate& control);

// Whether an edit (of either kind) refuses typing.
bool IsReadOnlyEdit(const QWidget* edit);

} // namespace jubelio::platform::detail
