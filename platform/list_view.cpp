// SPDX-License-Identifier: GPL-3.0-or-later
// The list box view: single selection, no editing, double-clicks and Space reported.
#include "platform/list_view.h"

#include "platform/control_factory.h"
#include "platform/dialog_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace jubelio::platform::detail {

// Draws a row as the standard delegate does and tells the view how wide its line is; gives every
// row the width of the widest line the view has drawn.
class WidestLineDelegate : public QStyledItemDelegate {
public:
    explicit WidestLineDelegate(ListView& view) : QStyledItemDelegate(&view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        m_view.Widen(LineSize(option, index).width());
        QStyledItemDelegate::paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = LineSize(option, index);
        size.setWidth(std::max(size.width(), m_view.WidestLineShown()));
        return size;
    }

    // The size of the row's own line.
    QSize LineSize(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        return QStyledItemDelegate::sizeHint(option, index);
    }

private:
    ListView& m_view;
};

void ListView::WidenToLinesShown() {
    m_lineDelegate = new WidestLineDelegate(*this);
    setItemDelegate(m_lineDelegate);
}

void ListView::doItemsLayout() {
    if (m_lineDelegate != nullptr && model() != nullptr) {
        MeasureLinesToShow();
    }
    QListView::doItemsLayout();
}

void ListView::MeasureLinesToShow() {
    // The lines the paint after this layout will draw, from the top row down to the viewport's
    // height: measured now, the rows are laid out with their width at once, and the paint finds
    // no wider line to lay the whole list out again for. Where this guess is wrong, the paint
    // still widens the rows as it draws them.
    const int rows = model()->rowCount(rootIndex());
    int row = verticalScrollMode() == ScrollPerItem ? verticalScrollBar()->value() : 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int height = 0; row >= 0 && row < rows && height < viewport()->height(); ++row) {
        const QSize size = m_lineDelegate->LineSize(option, model()->index(row, 0, rootIndex()));
        m_widest = std::max(m_widest, size.width());
        height += std::max(size.height(), 1);
    }
}

void ListView::Widen(int width) {
    if (width > m_widest) {
        m_widest = width;
        m_widened = true;
    }
}

void ListView::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    // The rows are laid out anew with the width the delegate now gives them, once the paint is
    // over: asked for in its middle, the place of the next row drawn would lay out the whole list
    // again at once, for every line wider than those before it.
    if (m_widened) {
        m_widened = false;
        scheduleDelayedItemsLayout();
    }
}

void ListView::reset() {
    m_widest = 0;
    QListView::reset();
}

void ListView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (doubleClicked && event->key() == Qt::Key_Space && modifiers == Qt::NoModifier) {
        // As with the mouse, the item is selected before the double-click is reported.
        const QModelIndex current = currentIndex();
        if (current.isValid() && selectionModel() && !selectionModel()->isSelected(current)) {
            selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
        }
        event->accept();
        doubleClicked();
        return;
    }
    QListView::keyPressEvent(event);
}

void ListView::mousePressEvent(QMouseEvent* event) {
    if (!indexAt(event->position().toPoint()).isValid()) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (indexAt(event->position().toPoint()).isValid()) {
        QListView::mouseDoubleClickEvent(event);
    } else {
        event->accept();
    }
    if (event->button() == Qt::LeftButton && doubleClicked) {
        doubleClicked();
    }
}

QWidget* MakeListView(const ControlSite& site, const res::ControlTemplate& control) {
    auto* view = new ListView(site.parent);
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollBarPolicy(HorizontalScrollBarOf(control));
    if (control.style & res::kHScroll) {
        view->WidenToLinesShown();
    }
    view->setVerticalScrollBarPolicy(VerticalScrollBarOf(control));
    view->setFrameStyle(FrameOf(control));
    if (control.style & res::kNotify) {
        view->doubleClicked = [&dialog = site.dialog, id = control.id] {
            DialogAccess::Dispatch(dialog, id, Notification::DoubleClick);
        };
    }
    return view;
}

} // namespace jubelio::platform::detail
