// A modal seam that a test scripts: the prompts it expects, in order, each
// with the answer to give. Texts, captions and filters are written in UTF-8;
// paths are host bytes. It is the seam in force while it lives. A prompt that
// was not expected fails the test and is answered Cancel; prompts still
// expected at the end fail the test.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/api/modal.h"

class TScriptedModalSeam : public win::TModalSeam {
 public:
  enum class TFileDialogKind { kOpen, kSave };
  using TFilter = std::vector<std::pair<std::string, std::string>>;
  // What the user chooses in a print or print-setup dialog.
  struct TPrintChoice {
    std::int16_t paperSize;
    std::int16_t orientation;
    std::string outputFile;  // host path; empty: the printer (none: asked later)
  };

  TScriptedModalSeam();
  ~TScriptedModalSeam() override;
  TScriptedModalSeam(const TScriptedModalSeam&) = delete;
  TScriptedModalSeam& operator=(const TScriptedModalSeam&) = delete;

  TScriptedModalSeam& ExpectMessageBox(std::string textUtf8, std::string captionUtf8, unsigned type,
                                       int answer);
  // `answer` nullopt: the user cancels.
  TScriptedModalSeam& ExpectFileDialog(TFileDialogKind kind, TFilter filterUtf8,
                                       std::string fileName, std::optional<std::string> answer);
  // A print dialog, or a print-setup dialog when `flags` holds
  // PD_PRINTSETUP, shown with exactly those flags; `answer` nullopt: Cancel.
  TScriptedModalSeam& ExpectPrintDialog(unsigned long flags, std::optional<TPrintChoice> answer);

  int MessageBox(win::HWND owner, std::string_view text, std::string_view caption,
                 unsigned type) override;
  std::optional<std::string> FileDialog(const win::TFileDialogRequest& request) override;
  bool PrintDialog(win::HWND owner, win::TPrintDialogData& data) override;

 private:
  struct TExpectedBox {
    std::string text, caption;
    unsigned type;
    int answer;
  };
  struct TExpectedFileDialog {
    TFileDialogKind kind;
    TFilter filter;
    std::string fileName;
    std::optional<std::string> answer;
  };
  struct TExpectedPrintDialog {
    unsigned long flags;
    std::optional<TPrintChoice> answer;
  };
  using TExpected = std::variant<TExpectedBox, TExpectedFileDialog, TExpectedPrintDialog>;

  template <typename T>
  const T* Next() const;

  std::deque<TExpected> expected_;
  win::TModalSeam* previous_;
};
