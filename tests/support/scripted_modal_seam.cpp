/*
 * Stands in for the modal dialogs while it lives, answering them from one queue shared by message
 * boxes, file dialogs and print dialogs, so their order across kinds is checked too. A dialog that
 * matches the kind at the front is compared with that entry, removes it and returns its answer.
 * One that does not match fails the test and gets a cancelling reply. Whatever is left at the end
 * is reported by the destructor.
 */
#include "scripted_modal_seam.h"

#include <gtest/gtest.h>

#include "platform/base/windows_types.h"
#include "platform/host/encoding.h"

namespace {

// Flattens a filter into one string so that a mismatch prints readably: the pair "Text" and
// "*.txt" gives "Text|*.txt|".
std::string Describe(const TScriptedModalSeam::TFilter& filter) {
  std::string text;
  for (const auto& [description, patterns] : filter) text += description + "|" + patterns + "|";
  return text;
}

TScriptedModalSeam::TFilter ShownFilter(const win::TFileDialogRequest& request) {
  TScriptedModalSeam::TFilter shown;
  for (const auto& [description, patterns] : request.filter) {
    // Only the description is converted to UTF-8; the patterns are compared byte for byte as
    // requested.
    shown.emplace_back(win::Cp932ToUtf8(description), patterns);
  }
  return shown;
}

const char* KindName(TScriptedModalSeam::TFileDialogKind kind) {
  return kind == TScriptedModalSeam::TFileDialogKind::kOpen ? "open" : "save";
}

}  // namespace

// The current seam is saved before this one replaces it. Nested instances must therefore end in
// reverse order, or an ended one could be put back.
TScriptedModalSeam::TScriptedModalSeam() : previous_(&win::ModalSeam()) { win::SetModalSeam(this); }

TScriptedModalSeam::~TScriptedModalSeam() {
  win::SetModalSeam(previous_);
  for (const TExpected& left : expected_) {
    if (const auto* box = std::get_if<TExpectedBox>(&left)) {
      ADD_FAILURE() << "message box never shown: " << box->text;
    } else if (const auto* print = std::get_if<TExpectedPrintDialog>(&left)) {
      ADD_FAILURE() << "print dialog never shown, flags " << print->flags;
    } else {
      // Relies on the file dialog being the only alternative left: std::get throws for any other,
      // so a new kind of entry needs its own branch above.
      const auto& dialog = std::get<TExpectedFileDialog>(left);
      ADD_FAILURE() << KindName(dialog.kind) << " dialog never shown: " << dialog.fileName;
    }
  }
}

TScriptedModalSeam& TScriptedModalSeam::ExpectMessageBox(std::string textUtf8,
                                                         std::string captionUtf8, unsigned type,
                                                         int answer) {
  expected_.push_back(TExpectedBox{std::move(textUtf8), std::move(captionUtf8), type, answer});
  return *this;
}

TScriptedModalSeam& TScriptedModalSeam::ExpectFileDialog(TFileDialogKind kind, TFilter filterUtf8,
                                                         std::string fileName,
                                                         std::optional<std::string> answer) {
  expected_.push_back(
      TExpectedFileDialog{kind, std::move(filterUtf8), std::move(fileName), std::move(answer)});
  return *this;
}

// Null both when the queue is empty and when the front entry is of another kind; the entry then
// stays in place for a later dialog. The pointer refers into the queue and is valid only until
// pop_front.
template <typename T>
const T* TScriptedModalSeam::Next() const {
  return expected_.empty() ? nullptr : std::get_if<T>(&expected_.front());
}

int TScriptedModalSeam::MessageBox(win::HWND, std::string_view text, std::string_view caption,
                                   unsigned type) {
  const std::string shown = win::Cp932ToUtf8(text);
  const TExpectedBox* next = Next<TExpectedBox>();
  if (!next) {
    ADD_FAILURE() << "unexpected message box: " << shown << " (" << win::Cp932ToUtf8(caption)
                  << ")";
    return win::IDCANCEL;
  }
  EXPECT_EQ(shown, next->text);
  EXPECT_EQ(win::Cp932ToUtf8(caption), next->caption) << "caption of " << shown;
  EXPECT_EQ(type, next->type) << "style of " << shown;
  // Copied out first, because pop_front destroys the entry that next points to.
  const int answer = next->answer;
  expected_.pop_front();
  return answer;
}

std::optional<std::string> TScriptedModalSeam::FileDialog(const win::TFileDialogRequest& request) {
  const TFileDialogKind kind = request.forOpen ? TFileDialogKind::kOpen : TFileDialogKind::kSave;
  const TExpectedFileDialog* next = Next<TExpectedFileDialog>();
  if (!next) {
    ADD_FAILURE() << "unexpected " << KindName(kind) << " dialog: " << request.fileName;
    return std::nullopt;
  }
  // Compared as names so that a failure prints "open" or "save"; the std::string makes it a
  // comparison of text, not of pointers.
  EXPECT_EQ(KindName(kind), std::string(KindName(next->kind)));
  EXPECT_EQ(Describe(ShownFilter(request)), Describe(next->filter));
  // Unlike the filter descriptions, the file name is compared without conversion.
  EXPECT_EQ(request.fileName, next->fileName);
  std::optional<std::string> answer = next->answer;
  expected_.pop_front();
  return answer;
}

TScriptedModalSeam& TScriptedModalSeam::ExpectPrintDialog(unsigned long flags,
                                                          std::optional<TPrintChoice> answer) {
  expected_.push_back(TExpectedPrintDialog{flags, std::move(answer)});
  return *this;
}

bool TScriptedModalSeam::PrintDialog(win::HWND, win::TPrintDialogData& data) {
  const TExpectedPrintDialog* next = Next<TExpectedPrintDialog>();
  if (!next) {
    ADD_FAILURE() << "unexpected print dialog, flags " << data.Flags;
    return false;
  }
  EXPECT_EQ(data.Flags, next->flags) << "flags of the print dialog";
  const std::optional<TPrintChoice> answer = next->answer;
  expected_.pop_front();
  // An expectation without an answer plays a cancelled dialog: data stays as the caller filled it.
  if (!answer) return false;
  // Only these three fields are written; the rest keep the caller's values.
  data.paperSize = answer->paperSize;
  data.orientation = answer->orientation;
  data.outputFile = answer->outputFile;
  return true;
}
