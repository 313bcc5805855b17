/*
 * Produces the filled-in example sheet as a flat list of cells that both file writers draw from,
 * so the two formats hold the same cells. TemplateCells adds the head rows, then for each class a
 * shaded row and its students, then the end row, counting the row as it goes. With the present
 * data the head takes rows 0 to 3, the classes start at rows 4 and 10, and the end row is 16. The
 * cells are not in strict reading order, so a writer must go by their row and column.
 */
#include "tools/sheet_templates/template_layout.h"

#include <array>
#include <numeric>

namespace {

// Scores match kTests and kFullMarks by index, and that index is also the sheet column.
struct TStudent {
  std::array<int, kTemplateTestColumns> scores;
  const char* name;
};

struct TClass {
  const char* name;
  std::array<TStudent, 5> students;
};

const std::array<const char*, kTemplateTestColumns> kTests = {"中間", "期末", "小テスト", "提出物",
                                                              "実技"};
const std::array<int, kTemplateTestColumns> kFullMarks = {100, 100, 50, 30, 20};

const std::array<TClass, 2> kClasses = {{
    {"１年Ａ組",
     {{{{82, 75, 40, 27, 18}, "青木　葵"},
       {{64, 58, 31, 20, 15}, "井上　蓮"},
       {{91, 88, 47, 30, 19}, "上田　結衣"},
       {{45, 52, 22, 18, 12}, "江藤　湊"},
       {{73, 69, 36, 25, 16}, "大野　凛"}}}},
    {"１年Ｂ組",
     {{{{58, 61, 28, 21, 14}, "加藤　陽菜"},
       {{77, 80, 42, 26, 17}, "木村　大和"},
       {{39, 44, 19, 15, 10}, "工藤　芽依"},
       {{86, 90, 45, 29, 20}, "小林　悠真"},
       {{68, 63, 33, 24, 15}, "佐藤　美咲"}}}},
}};

// Names the 無効 and 終了 cells and the A1 start, so it has to be kept in step with the layout below.
constexpr const char* kNote =
    "白いセルに入力します（テスト名、満点、点数、番号、氏名、組名）。"
    "灰色のセルはそのままに：組の行と「終了」の行には数字を入れず、"
    "「無効」の見出しと合計の式は消さないで下さい。"
    "点数は左の列から、番号と氏名は点数の後ろに。"
    "A1 から「終了」の行までを選んでコピーし、dazezed に貼り付けます。";

// An empty text with shading is a real entry: it is how a blank cell gets its grey.
void AddText(std::vector<TTemplateCell>& cells, int row, int column, std::string text,
             bool shaded = false) {
  cells.push_back({row, column, TTemplateCellKind::kText, std::move(text), 0, shaded});
}

void AddNumber(std::vector<TTemplateCell>& cells, int row, int column, double number) {
  cells.push_back({row, column, TTemplateCellKind::kNumber, {}, number, false});
}

// The class row: its name alone, shaded across the block.
void AddClassRow(std::vector<TTemplateCell>& cells, int row, const char* name) {
  AddText(cells, row, 0, name, true);
  for (int column = 1; column < kTemplateBlockColumns; ++column)
    AddText(cells, row, column, "", true);
}

// Columns 0 to 4 take the scores, 5 the total, 6 the number and 7 the name; AddHeadRows has to
// label them in the same order.
void AddStudentRow(std::vector<TTemplateCell>& cells, int row, int number,
                   const TStudent& student) {
  for (int column = 0; column < kTemplateTestColumns; ++column) {
    AddNumber(cells, row, column, student.scores[column]);
  }
  // Cached beside the formula for readers that do not recalculate: 82 + 75 + 40 + 27 + 18 gives
  // 242.
  const int total = std::accumulate(student.scores.begin(), student.scores.end(), 0);
  cells.push_back({row, kTemplateTestColumns, TTemplateCellKind::kSum, {}, double(total), true});
  AddNumber(cells, row, kTemplateTestColumns + 1, number);
  AddText(cells, row, kTemplateTestColumns + 2, student.name);
}

void AddHeadRows(std::vector<TTemplateCell>& cells) {
  AddText(cells, 0, 0, "成績表（記入例）");
  AddText(cells, 0, kTemplateNoteColumn, kNote);
  AddText(cells, 1, 0, "二学期　国語");
  // These labels stand in row 1, above the 無効 headers, because row 2 is the header row proper.
  const std::array<const char*, 3> labels = {"合計", "番号", "氏名"};
  for (int i = 0; i < 3; ++i) {
    AddText(cells, 1, kTemplateTestColumns + i, labels[i]);
    AddText(cells, 2, kTemplateTestColumns + i, "無効", true);
  }
  for (int column = 0; column < kTemplateTestColumns; ++column) {
    AddText(cells, 2, column, kTests[column]);
    AddNumber(cells, 3, column, kFullMarks[column]);
  }
}

}  // namespace

std::vector<TTemplateCell> TemplateCells() {
  std::vector<TTemplateCell> cells;
  AddHeadRows(cells);
  int row = 4;
  for (const TClass& group : kClasses) {
    AddClassRow(cells, row++, group.name);
    // Numbers restart at 1 in each class, while the row runs on.
    int number = 1;
    for (const TStudent& student : group.students) AddStudentRow(cells, row++, number++, student);
  }
  AddText(cells, row, 0, "終了", true);
  for (int column = 1; column < kTemplateBlockColumns; ++column)
    AddText(cells, row, column, "", true);
  return cells;
}

// Rows count from 0 but names from 1, so row 5 gives "A6:E6". The last column is a single letter,
// which holds for up to 26 tests.
std::string TemplateSumRange(int row) {
  const std::string number = std::to_string(row + 1);
  return "A" + number + ":" + static_cast<char>('A' + kTemplateTestColumns - 1) + number;
}
