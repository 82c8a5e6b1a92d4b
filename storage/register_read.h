// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the register file comes into the register model: the window's start-up, Undo all
// and backup loads, and the command line's reading of data.jub all go through here.
#pragma once

#include "core/register_model.h"
#include "storage/register_file.h"

#include <string>

namespace jubelio {

// Reads the register file at `path` (file-system bytes) and loads its records into `model` by
// `mode`. When the file could not be read the model is left as it was. The records go into the
// model, so `records` of the result is empty; `linesLeftOut` also tells of records the model
// refused as a person already there.
RegisterFileRead ReadRegisterInto(const std::string& path, RegisterModel& model,
                                  RegisterModel::LoadMode mode);

} // namespace jubelio
