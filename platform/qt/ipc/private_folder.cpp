/*
 * Decides where the instance socket lives and whether the peer on it is this user. InstanceFolder
 * prefers the runtime folder as it stands and otherwise creates or tightens its own under /tmp.
 */
#include "private_folder.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace win {
namespace {

constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;

// Expects lstat data, where a symbolic link is not a directory and so fails.
bool OwnFolder(const struct stat& info) {
  return S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

}  // namespace

bool IsPrivateFolder(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && OwnFolder(info) && (info.st_mode & kOthersBits) == 0;
}

bool EnsurePrivateFolder(const std::string& path) {
  // An existing path is no failure yet; the checks below decide.
  if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !OwnFolder(info)) return false;
  // Mode 0755 leaves 055 under the mask and is set to 0700; the last line then looks at the folder
  // afresh.
  if ((info.st_mode & kOthersBits) != 0 && chmod(path.c_str(), S_IRWXU) != 0) return false;
  return IsPrivateFolder(path);
}

std::optional<std::string> InstanceFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/' && IsPrivateFolder(runtime)) return runtime;
  std::string fallback = "/tmp/dazezed-" + std::to_string(geteuid());
  if (!EnsurePrivateFolder(fallback)) return std::nullopt;
  return fallback;
}

bool PeerIsThisUser(int socketDescriptor) {
  struct ucred peer {};
  socklen_t size = sizeof peer;
  if (getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  return size == sizeof peer && peer.uid == geteuid();
}

}  // namespace win
