// Replacing a file whole or not at all: the new contents go into a fresh file
// beside the old one, which is synced and then renamed over it, so that a
// crash or a full disk leaves the old file or the new one, never a mix.
// A symbolic link is followed: its target is replaced, the link stays. Where
// no fresh file can be made beside the old one (a device, a folder that
// cannot be written), the old file is written in place.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace win {

class TFileReplacement {
 public:
  // `newFileMode` is the mode of a file that does not exist yet (less the
  // umask); an existing file keeps its own permission bits.
  TFileReplacement(const std::string& path, mode_t newFileMode);
  ~TFileReplacement();  // removes the fresh file unless it was committed
  TFileReplacement(const TFileReplacement&) = delete;
  TFileReplacement& operator=(const TFileReplacement&) = delete;

  // Where the contents go: the fresh file, or the target itself.
  const std::string& WritePath() const { return way_ == TWay::kFresh ? fresh_ : target_; }
  bool InPlace() const { return way_ == TWay::kInPlace; }
  // Neither a fresh file nor the old one can take the contents (no such
  // folder, something in the fresh file's way).
  bool Refused() const { return way_ == TWay::kRefused; }
  // The open fresh file, or −1 when writing in place.
  int FreshDescriptor() const { return fd_; }
  // Once the contents are written to WritePath: syncs the fresh file and puts
  // it in place of the target. Writing in place has nothing left to do.
  bool Commit();

 private:
  enum class TWay { kFresh, kInPlace, kRefused };
  void CreateFresh(mode_t newFileMode);

  std::string target_;
  std::string fresh_;
  int fd_ = -1;
  TWay way_ = TWay::kInPlace;
  bool committed_ = false;
};

// Puts `bytes` in place of the file at `path` through a TFileReplacement.
bool ReplaceFileWhole(const std::string& path, std::string_view bytes, mode_t newFileMode);

}  // namespace win
