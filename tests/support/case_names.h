// Readable, stable names for the rows of a parameterised suite. A row names
// its test through ByName (its `name`) or ByFile (the file it checks). A
// suite that says `using case_names::PrintTo;` in the rows' namespace has
// GoogleTest print that name, not the row's bytes, in its messages: GoogleTest
// finds PrintTo only by argument-dependent lookup.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace case_names {

template <typename Row>
concept NamedRow = requires(const Row& row) {
  std::string_view(row.name);
};

template <typename Row>
concept FileRow = requires(const Row& row) {
  std::string_view(row.file);
};

template <typename Row>
concept UnnamedFileRow = FileRow<Row> && !NamedRow<Row>;

// The file name without folder and extension, in letters and digits only, as
// a test name must be: "pictures/IDB_BITMAP_1.png" gives "IDBBITMAP1".
inline std::string FileStem(std::string_view path) {
  path.remove_prefix(path.find_last_of('/') + 1);
  path = path.substr(0, path.find('.'));
  std::string stem;
  for (char c : path) {
    if (std::isalnum(static_cast<unsigned char>(c))) stem += c;
  }
  return stem;
}

struct ByName {
  template <NamedRow Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    return std::string(info.param.name);
  }
};

struct ByFile {
  template <FileRow Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    return FileStem(info.param.file);
  }
};

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

template <UnnamedFileRow Row>
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.file;
}

}  // namespace case_names
