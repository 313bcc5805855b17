// The clipboard the companion imports from. It holds the input sheet as it
// came and turns it into CF_TEXT only as far as the import reads it, until
// the result text takes its place.
#pragma once

#include <optional>
#include <string>

#include "platform/ports/memory_clipboard.h"
#include "tools/dazezed_sheet/sheet_encoding.h"

class TSheetClipboard : public win::TMemoryClipboard {
 public:
  // With `exact` the input is CF_TEXT as it is. An empty input is an empty
  // clipboard. Without `encoding` it is told from the input when first
  // needed, which a sheet refused on its raw bytes never is.
  TSheetClipboard(std::string input, bool exact, std::optional<TSheetEncoding> encoding);

  bool IsTextAvailable() const override;
  std::string GetText() const override;
  std::unique_ptr<win::TTextSource> GetTextSource() const override;
  bool EmptyClipboard() override;
  bool SetText(std::string_view cp932) override;
  const TSheetEncoding& Encoding() const;

 private:
  class TInputSource;

  bool HoldsInput() const { return !replaced_ && !input_.empty(); }

  std::string input_;
  bool exact_;
  mutable std::optional<TSheetEncoding> encoding_;
  bool replaced_ = false;
};
