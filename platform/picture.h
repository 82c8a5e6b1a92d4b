// SPDX-License-Identifier: GPL-3.0-or-later
// The picture controls of a dialog: an icon from the resources, at the icon's own size.
#pragma once

#include "res/dialog_template.h"

class QWidget;

namespace jubelio::platform::detail {

struct ControlSite;

QWidget* MakePicture(const ControlSite& site, const res::ControlTemplate& control);

} // namespace jubelio::platform::detail
