// Reading a file without letting it block or swamp the reader: the path is
// opened non-blocking, taken only if it names a regular file, and read no
// further than a cap given for its kind. A FIFO, a device, a socket or a
// folder is refused at once, as is a link to one.
#pragma once

#include <cstddef>
#include <string>

#include "platform/ports/file_reader.h"

namespace win {

// Caps per kind of file, with wide margins over what each kind holds.
// A level file holds at most a dozen short lines; its reader never looks
// further than 12 lines of 98 bytes, so a longer file is read up to the cap.
inline constexpr std::size_t kLevelFileCap = std::size_t{64} << 10;
// A settings file holds about 30 lines, a few of them paths; a longer file
// is not a settings file and counts as one that cannot be opened.
inline constexpr std::size_t kSettingsFileCap = std::size_t{1} << 20;
// A help page, its style sheet or a picture in it.
inline constexpr std::size_t kHelpFileCap = std::size_t{16} << 20;

// Opens `path` with O_NONBLOCK, checks it by fstat and reads it whole, or up
// to `cap` bytes when `truncate`.
TFileRead ReadRegularFile(const std::string& path, std::size_t cap, bool truncate);

// Opens `path` for reading without blocking and returns the descriptor
// (blocking again) only if it is a regular file; -1 otherwise, with `status`
// saying why and errno set where an open failed.
int OpenRegularFile(const std::string& path, TFileReadStatus& status);

}  // namespace win
