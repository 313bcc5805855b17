// The score-sheet template's cells, one list for both file formats: two
// title lines, the header with five tests and three 無効 columns (the total,
// the number and the name, after the scores so that every student row begins
// with a score), the full-mark row, two classes of five students, the end
// row, and a note beside the block.
#pragma once

#include <string>
#include <vector>

enum class TTemplateCellKind {
  kText,
  kNumber,
  kSum,  // the SUM of the row's test cells, with its value cached
};

struct TTemplateCell {
  int row;  // from 0
  int column;
  TTemplateCellKind kind;
  std::string text;  // kText
  double number;     // kNumber, and kSum's cached value
  // Grey: a cell the teacher leaves as it is (class and end rows, the 無効
  // headers and the totals).
  bool shaded;
};

inline constexpr int kTemplateTestColumns = 5;
// Columns A to H: the tests, the total, the number and the name.
inline constexpr int kTemplateBlockColumns = kTemplateTestColumns + 3;
inline constexpr int kTemplateNoteColumn = kTemplateBlockColumns + 1;  // J, past an empty I

std::vector<TTemplateCell> TemplateCells();
// "A6:E6": the test cells of the student row `row`.
std::string TemplateSumRange(int row);
