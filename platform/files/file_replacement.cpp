#include "platform/files/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace win {
namespace {

constexpr int kMostLinksFollowed = 40;  // as the kernel's own limit

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a path finally names, through any chain of symbolic links; a
// dangling link gives the path its target would have.
std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
    std::vector<char> link(PATH_MAX);
    const ssize_t length = readlink(path.c_str(), link.data(), link.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) break;
    std::string next(link.data(), static_cast<std::size_t>(length));
    path = next.front() == '/' ? next : FolderOf(path).append(next);
  }
  return path;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// So that the rename itself survives a power cut; a folder that cannot be
// synced loses nothing that was there before.
void SyncFolder(const std::string& file) {
  const std::string folder = FolderOf(file);
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The old code's in-place write, made a little kinder: without truncating
// first, a file that does not grow needs no new space on a full disk.
bool WriteInPlace(const std::string& path, std::string_view bytes, mode_t newFileMode) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, newFileMode);
  if (fd < 0) return false;
  struct stat info {};
  bool written = fstat(fd, &info) == 0 && WriteAll(fd, bytes);
  if (written && S_ISREG(info.st_mode)) {
    written = ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
  }
  return close(fd) == 0 && written;
}

}  // namespace

TFileReplacement::TFileReplacement(const std::string& path, mode_t newFileMode)
    : target_(FollowLinks(path)) {
  CreateFresh(newFileMode);
}

void TFileReplacement::CreateFresh(mode_t newFileMode) {
  if (target_.empty()) {
    way_ = TWay::kRefused;
    return;
  }
  struct stat old {};
  const bool exists = stat(target_.c_str(), &old) == 0;
  // A device or a pipe is written, never replaced; a file that may not be
  // written is refused by the in-place open, as before.
  if (exists && (!S_ISREG(old.st_mode) || access(target_.c_str(), W_OK) != 0)) return;
  fresh_ = target_ + ".new";
  // A fresh file left by a crash is removed first; anything else standing in
  // the way (a folder) fails the save.
  unlink(fresh_.c_str());
  fd_ = open(fresh_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
             exists ? S_IRUSR | S_IWUSR : newFileMode);
  if (fd_ < 0) {
    // Only a folder that cannot be written sends the contents into the file.
    const bool folderClosed = errno == EACCES || errno == EPERM || errno == EROFS;
    way_ = exists && folderClosed ? TWay::kInPlace : TWay::kRefused;
    fresh_.clear();
    return;
  }
  way_ = TWay::kFresh;
  if (!exists) return;
  if (old.st_uid != geteuid() || old.st_gid != getegid()) {
    // Possible for a privileged user only; otherwise the saver owns the file.
    [[maybe_unused]] const int owned = fchown(fd_, old.st_uid, old.st_gid);
  }
  fchmod(fd_, old.st_mode & 07777);
}

TFileReplacement::~TFileReplacement() {
  if (fd_ >= 0) close(fd_);
  if (!fresh_.empty() && !committed_) unlink(fresh_.c_str());
}

bool TFileReplacement::Commit() {
  if (way_ != TWay::kFresh) return way_ == TWay::kInPlace;
  if (fd_ < 0 || committed_) return false;
  const bool synced = fsync(fd_) == 0;
  const bool closed = close(fd_) == 0;
  fd_ = -1;
  if (!synced || !closed || rename(fresh_.c_str(), target_.c_str()) != 0) return false;
  committed_ = true;
  SyncFolder(target_);
  return true;
}

bool ReplaceFileWhole(const std::string& path, std::string_view bytes, mode_t newFileMode) {
  TFileReplacement replacement(path, newFileMode);
  if (replacement.Refused()) return false;
  if (replacement.InPlace()) return WriteInPlace(replacement.WritePath(), bytes, newFileMode);
  return WriteAll(replacement.FreshDescriptor(), bytes) && replacement.Commit();
}

}  // namespace win
