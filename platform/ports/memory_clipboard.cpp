/*
 * Holds one optional text behind an open flag: while closed, reads give an empty text and changes
 * return false, though availability can still be asked.
 */
#include "platform/ports/memory_clipboard.h"

namespace win {

bool TMemoryClipboard::OpenClipboard() {
  // Openings do not nest: a second one before the close is refused, and a single close then ends
  // the session.
  if (refuseOpen_ || open_) return false;
  open_ = true;
  return true;
}

void TMemoryClipboard::CloseClipboard() { open_ = false; }

void TMemoryClipboard::CheckOwnerAnswers() const {
  // A silent owner shows only once the clipboard is open; a closed one still answers.
  if (open_ && silentOwner_) throw TXClipboard();
}

// As on Windows, asking needs no open clipboard.
bool TMemoryClipboard::IsTextAvailable() const {
  CheckOwnerAnswers();
  return text_.has_value();
}

std::string TMemoryClipboard::GetText() const {
  CheckOwnerAnswers();
  return open_ && text_ ? *text_ : std::string();
}

std::unique_ptr<TTextSource> TMemoryClipboard::GetTextSource() const {
  CheckOwnerAnswers();
  return std::make_unique<TViewTextSource>(open_ && text_ ? std::string_view(*text_)
                                                          : std::string_view());
}

bool TMemoryClipboard::EmptyClipboard() {
  if (!open_) return false;
  text_.reset();
  return true;
}

bool TMemoryClipboard::SetText(std::string_view cp932) {
  if (!open_) return false;
  text_ = std::string(cp932);
  // Counts stored texts only, so neither a refused write nor Put changes it.
  ++writeCount_;
  return true;
}

}  // namespace win
