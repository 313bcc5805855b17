// The desktop clipboard as the program's clipboard port. Every instance is a
// party of its own: while one has the clipboard open, the others cannot open
// it, as with windows opening the clipboard on Windows. Needs the Qt
// application object of the layer.
#pragma once

#include <string>
#include <string_view>

#include "clipboard.h"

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
  bool IsTextAvailable() const override;  // also while closed, as on Windows
  std::string GetText() const override;
  // Converts only the parts asked for, from one copy of the clipboard's bytes.
  std::unique_ptr<TTextSource> GetTextSource() const override;
  bool EmptyClipboard() override;
  bool SetText(std::string_view cp932) override;

 private:
  bool IsHolder() const;
  bool changed_ = false;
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
