// SPDX-License-Identifier: GPL-3.0-or-later
// Reading with the register file rules, placing with the model's load.
#include "storage/register_read.h"

#include <utility>

namespace jubelio {

RegisterFileRead ReadRegisterInto(const std::string& path, RegisterModel& model,
                                  RegisterModel::LoadMode mode) {
    RegisterFileRead read = ReadRegisterLines(path);
    if (!read.opened) {
        return read;
    }
    const RegisterModel::LoadOutcome outcome = model.Load(std::move(read.records), mode);
    read.records.clear();
    if (outcome.refused > 0) {
        read.linesLeftOut = true;
    }
    return read;
}

} // namespace jubelio
