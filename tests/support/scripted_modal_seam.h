// A modal seam that a test scripts: the prompts it expects, in order, each
// with the answer to give. Texts, captions and filters are written in UTF-8;
// paths are host bytes. It is the seam in force while it lives. A prompt that
// was not expected fails the test and is answered Cancel; prompts still
// expected at the end fail the test.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/modal.h"

class TScriptedModalSeam : public win::TModalSeam {
 public:
  enum class TFileDialogKind { kOpen, kSave };
  using TFilter = std::vector<std::pair<std::string, std::string>>;

  TScriptedModalSeam();
  ~TScriptedModalSeam() override;
  TScriptedModalSeam(const TScriptedModalSeam&) = delete;
  TScriptedModalSeam& operator=(const TScriptedModalSeam&) = delete;

  TScriptedModalSeam& ExpectMessageBox(std::string textUtf8, std::string captionUtf8, unsigned type,
                                       int answer);
  // `answer` nullopt: the user cancels.
  TScriptedModalSeam& ExpectFileDialog(TFileDialogKind kind, TFilter filterUtf8,
                                       std::string fileName, std::optional<std::string> answer);

  int MessageBox(win::HWND owner, std::string_view text, std::string_view caption,
                 unsigned type) override;
  std::optional<std::string> FileDialog(const win::TFileDialogRequest& request) override;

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
  using TExpected = std::variant<TExpectedBox, TExpectedFileDialog>;

  template <typename T>
  const T* Next() const;

  std::deque<TExpected> expected_;
  win::TModalSeam* previous_;
};
