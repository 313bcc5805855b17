// A shell host that answers from tables and records what would have been
// opened or started, so nothing reaches the desktop.
#pragma once

#include <map>

#include "platform/api/shell.h"

namespace win::test {

// Registers itself as the shell host on construction and registers null on destruction, not the
// host that was there before, so a second instance inside the scope of a first would leave neither
// registered.
class TFakeShellHost : public TShellHost {
 public:
  TFakeShellHost() { SetShellHost(this); }
  ~TFakeShellHost() override { SetShellHost(nullptr); }

  std::optional<std::string> QueryFileType(const std::string& path) override {
    queriedPaths.push_back(path);
    return fileType;
  }
  // Looks up with find, since operator[] would add an entry for each type asked about; an unlisted
  // type gives an empty string.
  std::string QueryDefaultApplication(const std::string& mimeType) override {
    const auto it = defaults.find(mimeType);
    return it == defaults.end() ? std::string() : it->second;
  }
  // The attempt is recorded even when openSucceeds is false, so a test can check what a failed
  // open was given.
  bool Open(const std::string& pathOrAddress) override {
    opened.push_back(pathOrAddress);
    return openSucceeds;
  }
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string&) override {
    started.push_back({program, arguments});
    return startSucceeds;
  }

  std::optional<std::string> fileType;
  std::map<std::string, std::string> defaults;
  bool openSucceeds = true;
  bool startSucceeds = true;

  std::vector<std::string> queriedPaths;
  std::vector<std::string> opened;
  std::vector<std::pair<std::string, std::vector<std::string>>> started;
};

}  // namespace win::test
