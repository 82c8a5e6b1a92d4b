// The list box view: single selection, no editing, double-clicks and Space reported.
#include "platform/list_view.h"

#include "platform/control_factory.h"
#include "platform/dialog_window.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace jubelio::platform::detail {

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
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
