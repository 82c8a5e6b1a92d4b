// SPDX-License-Identifier: GPL-3.0-or-later
// The user's folders, found one way for the whole program: the home folder, the configuration
// folder that holds jubelio.ini and the data folder that holds rescue copies and the register
// of --user-directory. Each follows the environment at every call.
#pragma once

#include <string>

namespace jubelio {

// $HOME, else the password database's entry for the user; empty when neither names one.
std::string HomeFolder();

// $XDG_CONFIG_HOME when it holds an absolute path, else .config in the home folder. A relative
// value is invalid and therefore ignored, as the XDG rules ask.
std::string ConfigFolder();

// $XDG_DATA_HOME when it holds an absolute path, else .local/share in the home folder; empty
// when a relative home folder gives no absolute path, so that nothing lands beside the working
// directory.
std::string DataFolder();

// Creates every missing folder of an absolute path with `mode` (less the umask); 0 or the errno.
int MakeFolders(const std::string& path, unsigned mode);

} // namespace jubelio
