// How a sheet given to the companion is turned into clipboard text and how the
// result goes back: UTF-8 or CP932 (detected), LF or CR LF, kept as they came.
#pragma once

#include <string>
#include <string_view>

struct TSheetEncoding {
  bool utf8 = true;
  bool crlf = false;
};

TSheetEncoding DetectSheetEncoding(std::string_view bytes);
// What the conversion to clipboard text starts from: a UTF-8 sheet without its
// byte order mark.
std::string_view SheetHostText(std::string_view bytes, const TSheetEncoding& encoding);
// CP932 with CR LF, as the desktop clipboard would deliver it.
std::string SheetToClipboardText(std::string_view bytes, const TSheetEncoding& encoding);
std::string ClipboardTextToOutput(std::string_view cp932, const TSheetEncoding& encoding);
