// The clipboard as the program sees it: CF_TEXT is CP932 text with CR LF line
// ends. A port hides where the text really lives (the desktop clipboard, or
// memory for tests and the command-line companion); TClipboard opens it for
// the span of one operation, as the class library's clipboard object does.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/ports/text_source.h"

namespace win {

class TClipboardPort {
 public:
  virtual ~TClipboardPort() = default;
  virtual bool OpenClipboard() = 0;  // false when another party holds it
  virtual void CloseClipboard() = 0;
  virtual bool IsTextAvailable() const = 0;
  virtual std::string GetText() const = 0;  // CF_TEXT bytes, without the terminating zero
  // The same bytes a part at a time; by default GetText() handed out in parts.
  virtual std::unique_ptr<TTextSource> GetTextSource() const;
  virtual bool EmptyClipboard() = 0;
  virtual bool SetText(std::string_view cp932) = 0;
};

// Raised when the clipboard cannot be opened; the one exception the program's
// code sees.
class TXClipboard : public std::runtime_error {
 public:
  TXClipboard() : std::runtime_error("the clipboard cannot be opened") {}
};

class TClipboard {
 public:
  explicit TClipboard(TClipboardPort& port);  // throws TXClipboard
  ~TClipboard();
  TClipboard(const TClipboard&) = delete;
  TClipboard& operator=(const TClipboard&) = delete;

  bool IsClipboardFormatAvailable(unsigned format) const;
  std::optional<std::string> GetClipboardData(unsigned format) const;
  // The data a part at a time; null when the format is not available.
  std::unique_ptr<TTextSource> GetClipboardDataSource(unsigned format) const;
  bool EmptyClipboard();
  bool SetClipboardData(unsigned format, std::string_view data);

 private:
  TClipboardPort& port_;
};

}  // namespace win
