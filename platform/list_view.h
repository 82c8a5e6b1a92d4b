// SPDX-License-Identifier: GPL-3.0-or-later
// The view of a dialog's list box (platform/list_box.h holds its items and the program's
// interface to it).
#pragma once

#include "res/dialog_template.h"

#include <QListView>

#include <functional>

namespace jubelio::platform::detail {

struct ControlSite;
class WidestLineDelegate;

// A list box view: reports double-clicks anywhere inside it, also below the last item, and
// Space as a double-click on the current item, so that the keyboard reaches what a double-click
// does. A click on the empty space below the last item leaves the selection as it is.
class ListView : public QListView {
public:
    explicit ListView(QWidget* parent) : QListView(parent) {}
    // Set for a list box that reports double-clicks.
    std::function<void()> doubleClicked;

    // Makes the rows as wide as the widest line drawn since the list was last reset, so that the
    // view scrolls sideways to the end of every line it shows. Only the lines shown are measured:
    // a long list forms the lines it shows and no others.
    void WidenToLinesShown();
    // Called when a drawn line needs this width.
    void Widen(int width);
    int WidestLineShown() const { return m_widest; }

    void reset() override;
    void doItemsLayout() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void MeasureLinesToShow();

    WidestLineDelegate* m_lineDelegate = nullptr;
    int m_widest = 0;
    // A line drawn in the paint under way was wider than any before.
    bool m_widened = false;
};

QWidget* MakeListView(const ControlSite& site, const res::ControlTemplate& control);

} // namespace jubelio::platform::detail
