// A clipboard held in memory, for tests and the command-line companion. It can
// be told to refuse opening, to exercise the clipboard failure.
#pragma once

#include <optional>
#include <string>

#include "platform/ports/clipboard.h"

namespace win {

class TMemoryClipboard : public TClipboardPort {
 public:
  TMemoryClipboard() = default;
  explicit TMemoryClipboard(std::string text) : text_(std::move(text)) {}

  bool OpenClipboard() override;
  void CloseClipboard() override;
  bool IsTextAvailable() const override;
  std::string GetText() const override;
  // Parts of the held text itself, valid while the text is unchanged.
  std::unique_ptr<TTextSource> GetTextSource() const override;
  bool EmptyClipboard() override;
  bool SetText(std::string_view cp932) override;

  void Put(std::optional<std::string> text) { text_ = std::move(text); }
  const std::optional<std::string>& Text() const { return text_; }
  void SetRefuseOpen(bool refuse) { refuseOpen_ = refuse; }
  // Opens, but every read while open raises TXClipboard, as a desktop
  // clipboard whose owner does not answer does.
  void SetSilentOwner(bool silent) { silentOwner_ = silent; }
  bool IsOpen() const { return open_; }
  int WriteCount() const { return writeCount_; }

 private:
  std::optional<std::string> text_;
  void CheckOwnerAnswers() const;

  bool refuseOpen_ = false;
  bool silentOwner_ = false;
  bool open_ = false;
  int writeCount_ = 0;
};

}  // namespace win
