/*
 * Serves the input sheet as clipboard text, whole or in parts, until the clipboard is first
 * emptied or set with success; from then on the base class answers with what it holds. Both ways
 * of reading share one encoding, detected at most once.
 */
#include "tools/dazezed_sheet/sheet_clipboard.h"

#include "platform/host/host_text_source.h"
#include "platform/ports/digit_line_scan.h"

// The input's CF_TEXT in parts. Its raw bytes answer whether it may hold a
// digit line; its encoding is told only once a part is taken.
class TSheetClipboard::TInputSource : public win::TTextSource {
 public:
  // Keeps a reference, so the clipboard must outlive the sources it gives out.
  explicit TInputSource(const TSheetClipboard& owner) : owner_(owner) {}
  void AppendPart(std::string& text, std::size_t bytes) override { Host().AppendPart(text, bytes); }
  bool AtEnd() const override { return Host().AtEnd(); }
  bool MayHoldDigitLine() const override { return win::MayHoldDigitLine(owner_.input_); }

 private:
  // Built by the first AppendPart or AtEnd; `host_` is mutable because AtEnd is const and may be
  // that first call.
  win::THostTextSource& Host() const {
    if (!host_) {
      const TSheetEncoding& encoding = owner_.Encoding();
      host_.emplace(SheetHostText(owner_.input_, encoding),
                    encoding.utf8 ? win::THostForm::kUtf8 : win::THostForm::kCp932);
    }
    return *host_;
  }

  const TSheetClipboard& owner_;
  mutable std::optional<win::THostTextSource> host_;
};

TSheetClipboard::TSheetClipboard(std::string input, bool exact,
                                 std::optional<TSheetEncoding> encoding)
    : input_(std::move(input)), exact_(exact), encoding_(encoding) {}

const TSheetEncoding& TSheetClipboard::Encoding() const {
  if (!encoding_) encoding_ = DetectSheetEncoding(input_);
  return *encoding_;
}

bool TSheetClipboard::IsTextAvailable() const {
  return replaced_ ? TMemoryClipboard::IsTextAvailable() : !input_.empty();
}

std::string TSheetClipboard::GetText() const {
  // Asked before IsOpen, since replaced or empty input is wholly the base class's matter.
  if (!HoldsInput()) return TMemoryClipboard::GetText();
  if (!IsOpen()) return {};
  // Exact input skips the line end conversion too, so a lone LF stays one.
  return exact_ ? input_ : SheetToClipboardText(input_, Encoding());
}

std::unique_ptr<win::TTextSource> TSheetClipboard::GetTextSource() const {
  if (!HoldsInput()) return TMemoryClipboard::GetTextSource();
  if (!IsOpen()) return std::make_unique<win::TViewTextSource>(std::string_view());
  if (exact_) return std::make_unique<win::TViewTextSource>(input_);
  return std::make_unique<TInputSource>(*this);
}

bool TSheetClipboard::EmptyClipboard() {
  const bool emptied = TMemoryClipboard::EmptyClipboard();
  // Never goes back to false: a failed call keeps the input in place, one success retires it for
  // good.
  replaced_ = replaced_ || emptied;
  return emptied;
}

bool TSheetClipboard::SetText(std::string_view cp932) {
  const bool set = TMemoryClipboard::SetText(cp932);
  replaced_ = replaced_ || set;
  return set;
}
