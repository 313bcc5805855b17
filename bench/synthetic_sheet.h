// A full-size score sheet built in memory: the clipboard text a gradebook
// would hand over for a whole year group.
#pragma once

#include <string>

struct TSheetShape {
  int classes = 10;
  int studentsPerClass = 99;  // 10 × (99 + 1 separator row) = 1000 data rows
  int tests = 20;
  int fullMarkPerTest = 30;  // 20 × 30 = 600, under the 620 limit
};

// CP932 with CR LF: title lines, header (the tests, 評価, then the names
// under 無効), full marks, the classes with their separator rows, 終了.
std::string BuildSyntheticSheet(const TSheetShape& shape);
