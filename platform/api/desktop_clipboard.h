// The desktop clipboard as the program's clipboard port. Every instance is a
// party of its own: while one has the clipboard open, the others cannot open
// it, as with windows opening the clipboard on Windows. Needs the Qt
// application object of the layer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ports/clipboard.h"

namespace win {

class TQtClipboard : public TClipboardPort {
 public:
  TQtClipboard();
  ~TQtClipboard() override;
  TQtClipboard(const TQtClipboard&) = delete;
  TQtClipboard& operator=(const TQtClipboard&) = delete;

  bool OpenClipboard() override;
  // Closing after a change notifies the clipboard viewers at once.
  void CloseClipboard() override;
  // Also while closed, as on Windows. While open, the first question reads
  // the whole text, once, and the rest of the open answers from it; a read
  // that the clipboard's owner does not answer in time raises TXClipboard.
  bool IsTextAvailable() const override;
  std::string GetText() const override;
  // Converts only the parts asked for, from one copy of the clipboard's bytes.
  std::unique_ptr<TTextSource> GetTextSource() const override;
  bool EmptyClipboard() override;
  bool SetText(std::string_view cp932) override;

 private:
  struct TContent;
  bool IsHolder() const;
  const TContent& Content() const;
  bool changed_ = false;
  mutable std::shared_ptr<TContent> content_;
};

// On X11 the clipboard's text lives in its owner, so the text the program
// still owns when the application quits is handed to the clipboard keeper,
// which serves it until another program takes the clipboard. The keeper is
// looked for beside the program, then on PATH, unless a path is set here.
void SetClipboardKeeperPath(std::string path);
// The hand-over itself; it runs by itself when the application quits. True
// when the keeper took the clipboard, false when there was nothing to hand
// over or no keeper could take it.
bool KeepClipboardText();

}  // namespace win
