/*
 * Builds the proposed name by trying the level file, the title line and the fallback in turn until
 * one leaves a non-empty stem. Each source passes through FileNamePart, which replaces, cuts and
 * trims, so a source of nothing but spaces or dots counts as empty.
 */
#include "app/pdf_file_name.h"

#include <cstdio>

namespace {

constexpr std::string_view kNotInNames = "/\\:*?\"<>|";
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Spaces (also the ideographic one) and dots at either end.
std::string_view TrimEnds(std::string_view text) {
  // Removing one edge can expose another, so passes repeat until one removes nothing: ". x" loses
  // its dot, then its space.
  for (bool trimmed = true; trimmed && !text.empty();) {
    trimmed = false;
    for (std::string_view edge :
         {std::string_view(" "), std::string_view("."), kIdeographicSpace}) {
      if (text.starts_with(edge)) text.remove_prefix(edge.size()), trimmed = true;
      if (text.ends_with(edge)) text.remove_suffix(edge.size()), trimmed = true;
    }
  }
  return text;
}

// Never in the middle of a UTF-8 character.
std::string CutAt(std::string text, std::size_t cap) {
  if (text.size() <= cap) return text;
  // text[end] is the first byte dropped. With a three-byte character starting at 199 and a cap of
  // 200, end steps back to 199 and the whole character goes.
  std::size_t end = cap;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

std::string_view FileStem(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // The folder goes first, so that a dot in its name is not taken for the extension.
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  const std::size_t dot = path.rfind('.');
  return dot == std::string_view::npos ? path : path.substr(0, dot);
}

std::string JoinedCells(std::string_view line) {
  std::string joined;
  for (std::size_t start = 0; start <= line.size();) {
    std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) tab = line.size();
    const std::string cell = FileNamePart(line.substr(start, tab - start));
    if (!cell.empty()) joined += (joined.empty() ? "" : "_") + cell;
    start = tab + 1;
  }
  return CutAt(joined, kPdfNameStemCap);
}

}  // namespace

std::string FileNamePart(std::string_view text) {
  std::string part;
  for (char c : text) {
    if (IsControl(static_cast<unsigned char>(c))) continue;
    part += kNotInNames.find(c) == std::string_view::npos ? c : '_';
  }
  // Trimming follows the cut, which may itself leave a space or dot at the end.
  return std::string(TrimEnds(CutAt(part, kPdfNameStemCap)));
}

std::string ProposedPdfName(std::string_view levelFilePath, std::string_view firstTitleLine,
                            std::string_view fallback, TCalendarDate date) {
  std::string stem = FileNamePart(FileStem(levelFilePath));
  if (stem.empty()) stem = JoinedCells(firstTitleLine);
  if (stem.empty()) stem = FileNamePart(fallback);
  char suffix[32];
  // Added after the cap, so a long stem never costs the date or extension.
  std::snprintf(suffix, sizeof suffix, "_%04d-%02d-%02d.pdf", date.year, date.month, date.day);
  return stem + suffix;
}
