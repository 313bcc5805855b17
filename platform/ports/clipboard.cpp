/*
 * Ties the opening and closing of a clipboard port to one object's lifetime and lets only CF_TEXT
 * through: a request for another format ends in false, null or no value before the port's text is
 * read or set.
 */
#include "platform/ports/clipboard.h"

#include "platform/base/windows_types.h"

namespace win {

std::unique_ptr<TTextSource> TClipboardPort::GetTextSource() const {
  return std::make_unique<TOwnedTextSource>(GetText());
}

TClipboard::TClipboard(TClipboardPort& port) : port_(port) {
  // After this throw the destructor does not run, so a refused open is not followed by a
  // CloseClipboard that could end another holder's session.
  if (!port_.OpenClipboard()) throw TXClipboard();
}

TClipboard::~TClipboard() { port_.CloseClipboard(); }

bool TClipboard::IsClipboardFormatAvailable(unsigned format) const {
  return format == CF_TEXT && port_.IsTextAvailable();
}

std::optional<std::string> TClipboard::GetClipboardData(unsigned format) const {
  if (!IsClipboardFormatAvailable(format)) return std::nullopt;
  return port_.GetText();
}

std::unique_ptr<TTextSource> TClipboard::GetClipboardDataSource(unsigned format) const {
  if (!IsClipboardFormatAvailable(format)) return nullptr;
  return port_.GetTextSource();
}

bool TClipboard::EmptyClipboard() { return port_.EmptyClipboard(); }

bool TClipboard::SetClipboardData(unsigned format, std::string_view data) {
  return format == CF_TEXT && port_.SetText(data);
}

}  // namespace win
