#include "tools/dazezed_sheet/sheet_clipboard.h"

#include "platform/host/host_text_source.h"

TSheetClipboard::TSheetClipboard(std::string input, bool exact, const TSheetEncoding& encoding)
    : input_(std::move(input)), exact_(exact), encoding_(encoding) {}

bool TSheetClipboard::IsTextAvailable() const {
  return replaced_ ? TMemoryClipboard::IsTextAvailable() : !input_.empty();
}

std::string TSheetClipboard::GetText() const {
  if (!HoldsInput()) return TMemoryClipboard::GetText();
  if (!IsOpen()) return {};
  return exact_ ? input_ : SheetToClipboardText(input_, encoding_);
}

std::unique_ptr<win::TTextSource> TSheetClipboard::GetTextSource() const {
  if (!HoldsInput()) return TMemoryClipboard::GetTextSource();
  if (!IsOpen()) return std::make_unique<win::TViewTextSource>(std::string_view());
  if (exact_) return std::make_unique<win::TViewTextSource>(input_);
  return std::make_unique<win::THostTextSource>(
      SheetHostText(input_, encoding_),
      encoding_.utf8 ? win::THostForm::kUtf8 : win::THostForm::kCp932);
}

bool TSheetClipboard::EmptyClipboard() {
  const bool emptied = TMemoryClipboard::EmptyClipboard();
  replaced_ = replaced_ || emptied;
  return emptied;
}

bool TSheetClipboard::SetText(std::string_view cp932) {
  const bool set = TMemoryClipboard::SetText(cp932);
  replaced_ = replaced_ || set;
  return set;
}
