// Small POSIX file helpers shared by the storage sources; every one reports an errno value.
#pragma once

#include <string>
#include <string_view>

namespace jubelio::file_io {

// The whole contents of a file that needs read access only.
int ReadWholeFile(const std::string& path, std::string& contents);

// Writes every byte, going on after short writes; ENOSPC when the device takes nothing more.
int WriteAll(int fd, std::string_view bytes);

// Writes every byte, syncs and closes; closes the descriptor on failure as well.
int WriteSyncClose(int fd, std::string_view bytes);

// Makes a rename or a creation in the folder durable.
int SyncDirectory(const std::string& directory);

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string DirectoryOf(const std::string& path);

} // namespace jubelio::file_io
