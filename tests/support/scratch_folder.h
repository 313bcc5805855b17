// A fresh folder of the test's own under the test's temporary folder,
// removed with everything in it at the end.
#pragma once

#include <set>
#include <string>

class TScratchFolder {
 public:
  TScratchFolder();
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  // The folder with its trailing '/'.
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }
  // The names in the folder, to see that nothing stray was left behind.
  std::set<std::string> Names() const;

 private:
  std::string path_;
};

// A file's bytes, or "<missing>".
std::string FileBytes(const std::string& path);
// Writes a file whole; false when it could not be written.
bool PutFile(const std::string& path, const std::string& bytes);
