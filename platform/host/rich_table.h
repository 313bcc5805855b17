// A tab-separated text as a table in the two rich clipboard flavours that
// spreadsheets paste without an import dialog: RTF (LibreOffice Calc prefers
// it) and HTML (Gnumeric). A row per line, a cell per TAB-separated field,
// each cell holding exactly the field's text; nothing else is styled.
#pragma once

#include <string>
#include <string_view>

namespace win {

// The MIME types under which the tables are offered on the clipboard.
inline constexpr char kRtfMimeType[] = "text/rtf";
inline constexpr char kHtmlMimeType[] = "text/html";

// `utf8` is the text as the desktop sees it: UTF-8, lines ending in LF or
// CR LF. A final line end closes the last row rather than opening an empty one.
std::string RtfTableFromText(std::string_view utf8);
std::string HtmlTableFromText(std::string_view utf8);

}  // namespace win
