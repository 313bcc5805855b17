/*
 * Converts UTF-8 fixture text to strict CP932, one string or a list of lines, and loads stored
 * fixtures unchanged. A text without a CP932 form or an unreadable file throws, so no test
 * compares against substituted or missing bytes.
 */
#include "sheet_text.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/host/encoding.h"

std::string Sjis(std::string_view utf8) {
  auto bytes = win::Utf8ToCp932Exact(utf8);
  if (!bytes) throw std::invalid_argument("fixture text has no CP932 form");
  return *bytes;
}

std::string SheetLines(std::initializer_list<std::string_view> utf8Lines) {
  std::string sheet;
  for (std::string_view line : utf8Lines) sheet += Sjis(line) + "\r\n";
  return sheet;
}

std::string ReadTestData(const std::string& name) {
  std::ifstream in(std::string(DAZEZED_TEST_DATA) + "/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("missing test data " + name);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
