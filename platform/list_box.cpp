// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes over a model of their own items or of the program's list.
#include "platform/list_box.h"

#include "platform/dialog_window.h"
#include "platform/list_model.h"
#include "platform/qt_text.h"

#include <QItemSelectionModel>
#include <QListView>

#include <climits>

namespace jubelio::platform {

namespace detail {

// A list box's rows all sit at the root, so an item given as parent reports no children and the
// view sees a flat list.
int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const {
    return row >= 0 && row < Count() && column == 0 && !parent.isValid() ? createIndex(row, 0)
                                                                         : QModelIndex();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    // A view may ask about a row the program has just taken away, before it hears of it.
    const std::string* text = TextAt(index.row());
    return text ? QVariant(ToQString(*text)) : QVariant();
}

// The program's list when one is attached, else the list box's own items. Qt counts rows in int,
// so a larger count is held at INT_MAX.
int ListModel::Count() const {
    const std::size_t count = m_source ? m_source->Count() : m_items.size();
    return count > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

// Every lookup goes through this check, so a row outside 0..Count()-1 yields nullptr instead of
// reading past the list.
const std::string* ListModel::TextAt(int row) const {
    if (row < 0 || row >= Count()) {
        return nullptr;
    }
    const auto at = static_cast<std::size_t>(row);
    return m_source ? &m_source->Text(at) : &m_items[at];
}

// Binary search for the first item that sorts after text, which keeps the items in order only if
// they already were. Example: "apple", "Banana", "cherry" and "banana": middle 1 compares equal,
// so low becomes 2; middle 2 is greater, so high becomes 2; the result is 2. TextAt never yields
// nullptr here, since middle stays below Count().
int ListModel::SortedRow(const QString& text) const {
    int low = 0;
    int high = Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (QString::compare(ToQString(*TextAt(middle)), text, Qt::CaseInsensitive) <= 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

// Callers check that row lies in 0..Count(); the begin and end calls around the change let the
// view add the one row.
void ListModel::Insert(int row, std::string text) {
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(m_items.begin() + row, std::move(text));
    endInsertRows();
}

void ListModel::Remove(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    m_items.erase(m_items.begin() + row);
    endRemoveRows();
}

void ListModel::Clear() {
    beginResetModel();
    m_items.clear();
    endResetModel();
}

// Attaching or detaching drops the list box's own items, so detaching with nullptr leaves an empty
// list.
void ListModel::SetSource(const ListSource* source) {
    beginResetModel();
    m_items.clear();
    m_source = source;
    endResetModel();
}

// The program has changed its list already; the view only needs to hear of it.
void ListModel::SourceInserted(int row) {
    // After the insertion Count() already includes the new row. A row outside it cannot be
    // announced as one row, so the view is reset whole.
    if (row < 0 || row >= Count()) {
        SourceReset();
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    endInsertRows();
}

void ListModel::SourceDeleted(int row) {
    // The row counted among the rows before the deletion.
    if (row < 0 || row > Count()) {
        SourceReset();
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    endRemoveRows();
}

void ListModel::SourceReset() {
    beginResetModel();
    endResetModel();
}

} // namespace detail

namespace {

// Runs a change of the program's with the list box quiet, so that no SelectionChange reaches
// the dialog for it.
class Quiet {
public:
    // Saving the earlier value lets one quiet change run inside another without ending the outer
    // one's quiet early.
    explicit Quiet(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~Quiet() { m_flag = m_previous; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

// A view would move the selection on to the next item; a list box leaves none.
void ForgetSelectionOf(QWidget* widget, int row) {
    auto* view = qobject_cast<QListView*>(widget);
    if (!view || !view->selectionModel()) {
        return;
    }
    // If the row is the selected one, the selection is dropped. If it is only current, the current
    // index is cleared without selecting anything.
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    if (!rows.isEmpty() && rows.first().row() == row) {
        view->selectionModel()->clear();
    } else if (view->currentIndex().row() == row) {
        view->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

} // namespace

// The model is created without a Qt parent and deleted in the destructor, so the items outlive the
// view.
ListBox::ListBox(CDialog* dialog, const res::ControlTemplate* tmpl)
    : Control(dialog, tmpl), m_model(new detail::ListModel) {}

ListBox::~ListBox() {
    delete m_model;
}

void ListBox::Attach(QWidget* widget) {
    Control::Attach(widget);
    auto* view = qobject_cast<QListView*>(widget);
    if (!view) {
        return;
    }
    // setModel makes the view's selection model, so the connection must follow it. The view as
    // context ends the connection along with the view.
    view->setModel(m_model);
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [this] {
        if (!m_quiet && (GetStyle() & res::kNotify)) {
            detail::DialogAccess::Dispatch(*Dialog(), GetDlgCtrlID(),
                                           Notification::SelectionChange);
        }
    });
}

void ListBox::Detach() {
    Control::Detach();
}

int ListBox::AddString(std::string_view text) {
    if (!Exists() || m_model->Source()) {
        return -1;
    }
    // Sorting follows the template's style; otherwise the text goes at the end.
    const int row =
        (GetStyle() & res::kSort) ? m_model->SortedRow(ToQString(text)) : m_model->Count();
    Quiet quiet(m_quiet);
    m_model->Insert(row, std::string(text));
    return row;
}

int ListBox::InsertString(int index, std::string_view text) {
    // Both -1 and Count() append; any larger index fails.
    if (!Exists() || m_model->Source() || index < -1 || index > m_model->Count()) {
        return -1;
    }
    const int row = index == -1 ? m_model->Count() : index;
    Quiet quiet(m_quiet);
    m_model->Insert(row, std::string(text));
    return row;
}

int ListBox::DeleteString(int index) {
    if (!Exists() || m_model->Source() || index < 0 || index >= m_model->Count()) {
        return -1;
    }
    Quiet quiet(m_quiet);
    // This must run before the row goes, while the selection still refers to it.
    ForgetSelectionOf(Widget(), index);
    m_model->Remove(index);
    return m_model->Count();
}

void ListBox::ResetContent() {
    if (!Exists() || m_model->Source()) {
        return;
    }
    Quiet quiet(m_quiet);
    m_model->Clear();
}

int ListBox::GetCount() const {
    return Exists() ? m_model->Count() : 0;
}

std::string ListBox::GetText(int index) const {
    const std::string* text = Exists() ? m_model->TextAt(index) : nullptr;
    return text ? *text : std::string();
}

int ListBox::GetCurSel() const {
    auto* view = qobject_cast<QListView*>(Widget());
    if (!view || !view->selectionModel()) {
        return -1;
    }
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

int ListBox::SetCurSel(int index) {
    auto* view = qobject_cast<QListView*>(Widget());
    if (!view || !view->selectionModel()) {
        return -1;
    }
    Quiet quiet(m_quiet);
    // An index out of range clears the selection but leaves the current index where it was.
    if (index < 0 || index >= m_model->Count()) {
        view->selectionModel()->clearSelection();
        return -1;
    }
    const QModelIndex at = m_model->index(index);
    // ClearAndSelect makes the row current and the only selected one.
    view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(at);
    return index;
}

void ListBox::AttachSource(const ListSource* source) {
    if (!Exists()) {
        return;
    }
    Quiet quiet(m_quiet);
    m_model->SetSource(source);
}

void ListBox::SourceInserted(int index) {
    // Without an attached source these notices are ignored.
    if (Exists() && m_model->Source()) {
        Quiet quiet(m_quiet);
        m_model->SourceInserted(index);
    }
}

void ListBox::SourceDeleted(int index) {
    if (Exists() && m_model->Source()) {
        Quiet quiet(m_quiet);
        ForgetSelectionOf(Widget(), index);
        m_model->SourceDeleted(index);
    }
}

void ListBox::SourceReset() {
    if (Exists() && m_model->Source()) {
        Quiet quiet(m_quiet);
        m_model->SourceReset();
    }
}

} // namespace jubelio::platform
