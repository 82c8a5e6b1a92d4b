// The list box view: single selection, no editing, double-clicks and Space reported.
#include "platform/list_view.h"

#include "platform/control_factory.h"
#include "platform/dialog_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace jubelio::platform::detail {

namespace {

// Draws a row as the standard delegate does and tells the view how wide its line is; gives every
// row the width of the widest line the view has drawn.
class WidestLineDelegate : public QStyledItemDelegate {
public:
    explicit WidestLineDelegate(ListView& view) : QStyledItemDelegate(&view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        m_view.Widen(QStyledItemDelegate::sizeHint(option, index).width());
        QStyledItemDelegate::paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::max(size.width(), m_view.WidestLineShown()));
        return size;
    }

private:
    ListView& m_view;
};

} // namespace

void ListView::WidenToLinesShown() {
    setItemDelegate(new WidestLineDelegate(*this));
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
