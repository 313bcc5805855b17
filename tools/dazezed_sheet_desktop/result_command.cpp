/*
 * Prints the result text found on the desktop clipboard. RunResult parses the options first, so a
 * wrong one is reported without opening the clipboard, then takes the text, has the import
 * recognise it, and only then writes it in the chosen format.
 */
#include "tools/dazezed_sheet_desktop/result_command.h"

#include <optional>

#include "platform/api/desktop_clipboard.h"
#include "platform/base/windows_types.h"
#include "platform/host/cf_text.h"
#include "platform/host/rich_table.h"
#include "platform/ports/clipboard.h"
#include "tools/dazezed_sheet/desktop_options.h"
#include "tools/dazezed_sheet/exit_codes.h"
#include "tools/dazezed_sheet/own_result_text.h"

namespace {

// CF_TEXT as the program would paste it: nullopt when the clipboard cannot
// be opened, empty when it holds no text.
std::optional<std::string> ClipboardText() {
  win::TQtClipboard port;
  try {
    // Failure to open arrives as an exception and leaves as nullopt, which the caller can tell
    // from an empty text.
    win::TClipboard clipboard(port);
    return clipboard.GetClipboardData(win::CF_TEXT).value_or(std::string());
  } catch (const win::TXClipboard&) {
    return std::nullopt;
  }
}

std::string Formatted(const std::string& cp932, TResultFormat format) {
  switch (format) {
    // The exact format keeps the CP932 bytes; the others start from UTF-8.
    case TResultFormat::kExact:
      return cp932;
    case TResultFormat::kHtml:
      return win::HtmlTableFromText(win::Utf8FromCfText(cp932));
    case TResultFormat::kRtf:
      return win::RtfTableFromText(win::Utf8FromCfText(cp932));
    case TResultFormat::kText:
      break;
  }
  return win::Utf8FromCfText(cp932);
}

}  // namespace

int RunResult(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  std::optional<TResultOptions> options = ParseResultOptions(args, error);
  if (!options) {
    err << "dazezed-sheet: " << error << '\n' << kResultUsage;
    return kExitUsage;
  }
  std::optional<std::string> text = ClipboardText();
  if (!text) {
    err << "dazezed-sheet: the clipboard cannot be opened\n";
    return kExitUsage;
  }
  // The check gets a copy, so `text` is still whole for the output.
  if (!IsOwnResultText(*text)) {
    err << "dazezed-sheet: the clipboard holds no result text of the program's "
           "(its Copy puts one there)\n";
    return kExitImportRefused;
  }
  out << Formatted(*text, options->format);
  // Flushed before the stream is tested, so that a write error held back by buffering, as on a
  // full disk, still changes the exit code.
  out.flush();
  return out ? kExitOk : kExitUsage;
}
