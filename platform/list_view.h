// The view of a dialog's list box (platform/list_box.h holds its items and the program's
// interface to it).
#pragma once

#include "res/dialog_template.h"

#include <QListView>

#include <functional>

namespace jubelio::platform::detail {

struct ControlSite;

// A list box view: reports double-clicks anywhere inside it, also below the last item, and
// Space as a double-click on the current item, so that the keyboard reaches what a double-click
// does. A click on the empty space below the last item leaves the selection as it is.
class ListView : public QListView {
public:
    explicit ListView(QWidget* parent) : QListView(parent) {}
    // Set for a list box that reports double-clicks.
    std::function<void()> doubleClicked;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

QWidget* MakeListView(const ControlSite& site, const res::ControlTemplate& control);

} // namespace jubelio::platform::detail
