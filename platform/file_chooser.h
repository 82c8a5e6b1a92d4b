// SPDX-License-Identifier: GPL-3.0-or-later
// Save As and Open file choosers: file types, title, default extension and must-exist rule;
// they return the path by which the program names the chosen file, and the working directory
// follows its folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace jubelio::platform {

class CDialog;

enum class FileChooserMode { SaveAs, Open };

// One entry of the file-type list: the label the user reads ("Jubelio data files *.jub") and
// the pattern it selects ("*.jub"; several separated by ';'; "*.*" means every file).
struct FileFilter {
    std::string label;
    std::string pattern;

    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// All texts UTF-8.
struct FileChooserOptions {
    FileChooserMode mode = FileChooserMode::Open;
    std::string title;
    std::vector<FileFilter> filters; // the first is selected
    // Added, after a dot, to a chosen name that has no extension ("JUB"); empty adds nothing.
    std::string defaultExtension;
    // Only an existing file can be chosen. Save As never asks before replacing a file.
    bool mustExist = false;
    // Shown (empty caption, warning icon) when the chosen name is not UTF-8; the chooser then
    // opens again.
    std::string unusableNameMessage =
        "This file name holds a character that the program cannot use. Please choose another "
        "name.";
};

// Runs the chooser modally over owner (nullptr: the dialog in front). Returns the chosen file as
// UTF-8 text, or nullopt when the user cancelled. After a choice the working directory is the
// chosen file's folder; putting it back is the caller's business. The text is the file's full
// path; where the folder's name is not UTF-8, it is the file's name alone, which leads to the
// file from that working directory. A file name that is not UTF-8 is refused with
// unusableNameMessage and the chooser opens again.
std::optional<std::string> ChooseFile(CDialog* owner, const FileChooserOptions& options);

// For tests: while set, the script answers in place of the user and the chooser's window. It is
// given the owner and the options and returns the chosen file as the real chooser does, in
// file-system bytes (relative ones taken from the working directory), or nullopt for Cancel;
// the answer is then taken as after a real choice: default extension, refusal of an unusable
// name (after which the script is asked again), change of working directory. An empty function
// gives back the real chooser.
using FileChooserScript =
    std::function<std::optional<std::string>(CDialog* owner, const FileChooserOptions& options)>;
void SetFileChooserScriptForTesting(FileChooserScript script);

} // namespace jubelio::platform
