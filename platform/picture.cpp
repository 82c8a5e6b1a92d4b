// SPDX-License-Identifier: GPL-3.0-or-later
// An icon control: a label showing the icon resource the template row names.
#include "platform/picture.h"

#include "platform/control_factory.h"
#include "platform/painter.h"
#include "platform/resource_art.h"

#include <QLabel>

namespace jubelio::platform::detail {

QWidget* MakePicture(const ControlSite& site, const res::ControlTemplate& control) {
    auto* label = new QLabel(site.parent);
    label->setPixmap(IconPixmap(control.icon, Painter::IconWidth()));
    return label;
}

} // namespace jubelio::platform::detail
