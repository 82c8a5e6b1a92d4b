// SPDX-License-Identifier: GPL-3.0-or-later
// English only, as every error line of the command line.
#include "cli/save_failure.h"

#include <cstring>

namespace jubelio::cli {

std::string SaveFailureText(const std::string& file, const SaveResult& result) {
    std::string text = "cannot write '" + file + "': ";
    if (result.linkRefused) {
        return text + "it is a symbolic link of another user, which is not followed";
    }
    text += std::strerror(result.error);
    if (!result.touched) {
        return text;
    }
    if (result.rescuePath.empty()) {
        return result.oldBytesBack ? text : text + "; it may be incomplete";
    }
    return text +
           (result.oldBytesBack ? "; it holds its old contents again, and a copy of them is in '"
                                : "; it may be incomplete, and its old contents are in '") +
           result.rescuePath + "'";
}

} // namespace jubelio::cli
