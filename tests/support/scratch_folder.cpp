/*
 * Gives a test a uniquely named folder for its lifetime, and reads and writes whole files as raw
 * bytes. The constructor creates the folder and keeps its path with a trailing slash, which the
 * other members build on; the destructor deletes it with its contents.
 */
#include "scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TScratchFolder::TScratchFolder() {
  std::string pattern = testing::TempDir() + "scratch-XXXXXX";
  // mkdtemp writes the final name over the X's, so it needs a writable buffer that ends in a null
  // byte.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) ADD_FAILURE() << "no scratch folder in " << pattern;
  path_ = std::string(name.data()) + "/";
}

TScratchFolder::~TScratchFolder() {
  std::error_code ignored;
  // A test may have taken the owner's rights from the folder; without them its contents could not
  // be removed. Errors are dropped, as a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::set<std::string> TScratchFolder::Names() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.insert(entry.path().filename().string());
  return names;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool PutFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Closed before the state is read, so that a failure while flushing the buffer is reported too.
  out.close();
  return static_cast<bool>(out);
}
