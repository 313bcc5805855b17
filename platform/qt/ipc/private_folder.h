// Folders only this user can enter, for the instance socket and its lock.
#pragma once

#include <optional>
#include <string>

namespace win {

// A real folder (not a symbolic link) owned by this user, closed to others.
bool IsPrivateFolder(const std::string& path);

// Creates `path` with mode 0700 unless it exists; an existing folder of this
// user is closed to others. False for a link, a file or a foreign folder.
bool EnsurePrivateFolder(const std::string& path);

// $XDG_RUNTIME_DIR when it is a private folder, else /tmp/dazezed-<uid>.
std::optional<std::string> InstanceFolder();

// Peer credentials of a connected local socket (SO_PEERCRED).
bool PeerIsThisUser(int socketDescriptor);

}  // namespace win
