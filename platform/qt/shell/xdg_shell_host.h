// The desktop's side of the shell: xdg-mime for types and default openers,
// xdg-open for opening, and programs started straight, without a shell.
#pragma once

#include "platform/api/shell.h"

namespace win {

class TXdgShellHost : public TShellHost {
 public:
  std::optional<std::string> QueryFileType(const std::string& path) override;
  std::string QueryDefaultApplication(const std::string& mimeType) override;
  bool Open(const std::string& pathOrAddress) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& workingFolder) override;
};

}  // namespace win
