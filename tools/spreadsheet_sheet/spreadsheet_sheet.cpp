/*
 * Decides from the leading bytes and the archive's entries which reader gets a file, and gives a
 * reason for those that none takes. Compound files are refused first, then anything that is not a
 * zip; an opened archive is tried as .xlsx and then as .ods. The two name and content tests stand
 * apart and only tell whether a file should come here at all.
 */
#include "tools/spreadsheet_sheet/spreadsheet_sheet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "tools/spreadsheet_sheet/ods_book.h"
#include "tools/spreadsheet_sheet/xlsx_book.h"
#include "tools/spreadsheet_sheet/zip_book.h"

namespace {

constexpr std::string_view kCompoundFileMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
constexpr std::array<std::string_view, 4> kSpreadsheetSuffixes = {".xlsx", ".xlsm", ".ods", ".xls"};

// An encrypted .xlsx is a compound file whose directory holds a stream named
// "EncryptedPackage" (in UTF-16LE).
bool HoldsEncryptedPackage(std::string_view bytes) {
  // Builds "E\0n\0c\0...", each ASCII letter followed by a zero byte; the search covers all the
  // bytes instead of walking the directory.
  std::string name;
  for (char c : std::string_view("EncryptedPackage")) {
    name += c;
    name += '\0';
  }
  return bytes.find(name) != std::string_view::npos;
}

std::string CompoundFileReason(std::string_view bytes) {
  if (HoldsEncryptedPackage(bytes)) {
    return "the workbook is password-protected: save a copy without a password";
  }
  return "an older binary workbook (.xls), which is not read: save it as .xlsx or .ods";
}

bool EndsWithCaseless(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         std::ranges::equal(text.substr(text.size() - suffix.size()), suffix, [](char a, char b) {
           // Only the text's letter is lowered, so the suffixes must be written in lower case. The
           // cast is needed because std::tolower is undefined for negative char values.
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace

bool LooksLikeSpreadsheet(std::string_view bytes) {
  return LooksLikeZip(bytes) || bytes.starts_with(kCompoundFileMagic);
}

bool HasSpreadsheetName(std::string_view path) {
  return std::ranges::any_of(kSpreadsheetSuffixes, [path](std::string_view suffix) {
    return EndsWithCaseless(path, suffix);
  });
}

std::optional<std::string> SpreadsheetToSheetText(std::string_view bytes,
                                                  const TSheetChoice& choice, std::string& error) {
  // Comes before the zip test, which would otherwise refuse these files with a less helpful
  // reason.
  if (bytes.starts_with(kCompoundFileMagic)) {
    error = CompoundFileReason(bytes);
    return std::nullopt;
  }
  if (!LooksLikeZip(bytes)) {
    error = "the file is no zip archive, as every .xlsx and .ods file is (is it broken?)";
    return std::nullopt;
  }
  std::unique_ptr<TZipBook> book = TZipBook::Open(bytes, error);
  if (!book) return std::nullopt;
  if (IsXlsxBook(*book)) return XlsxSheetText(*book, choice, error);
  if (IsOdsBook(*book)) {
    // Asked before the content is read, so that the user sees the password reason and not an XML
    // error.
    if (IsEncryptedOds(*book)) {
      error = "the spreadsheet is password-protected: save a copy without a password";
      return std::nullopt;
    }
    return OdsSheetText(*book, choice, error);
  }
  error = "a zip archive that is neither an .xlsx workbook nor an .ods spreadsheet";
  return std::nullopt;
}
