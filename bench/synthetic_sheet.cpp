/*
 * Builds the sheet as UTF-8 text with bare LFs and converts the whole of it at the end, first to
 * CP932, then to CR LF. One generator with a fixed seed is passed by reference through all student
 * rows, so each row depends on the draws before it and the same shape gives the same sheet on
 * every run.
 */
#include "synthetic_sheet.h"

#include <array>
#include <random>
#include <string_view>

#include "platform/host/encoding.h"

namespace {

// Names include characters whose second byte is 0x5C or an ASCII letter, so
// the Shift-JIS-aware scans do real work.
constexpr std::array<std::string_view, 12> kFamilyNames = {
    "佐藤", "鈴木", "高橋", "田中", "能登", "渡辺", "山本", "中村", "表", "加藤", "吉田", "十河"};
constexpr std::array<std::string_view, 10> kGivenNames = {"太郎", "花子", "健太", "美咲", "翔太",
                                                          "陽菜", "ソラ", "結衣", "蓮",   "さくら"};
constexpr std::array<std::string_view, 10> kClassNames = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ",
                                                          "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ"};

std::string HeaderLines(const TSheetShape& shape) {
  std::string lines = "令和六年度 二学期 成績一覧\n２年 全クラス\n";
  for (int t = 1; t <= shape.tests; ++t) lines += "小テスト" + std::to_string(t) + "\t";
  lines += "評価\t無効\n";
  for (int t = 0; t < shape.tests; ++t) lines += std::to_string(shape.fullMarkPerTest) + "\t";
  // Leaves the cells under 評価 and 無効 empty.
  return lines + "\t\n";
}

std::string StudentRow(std::mt19937& random, const TSheetShape& shape, int student) {
  // With a full mark of 30 the scores run from 30 / 4 = 7 to 30.
  std::uniform_int_distribution<int> score(shape.fullMarkPerTest / 4, shape.fullMarkPerTest);
  std::string row;
  for (int t = 0; t < shape.tests; ++t) {
    // About one student in forty missed a test.
    row += (student % 40 == 7 && t == 3) ? std::string("欠") : std::to_string(score(random));
    row += "\t";
  }
  // Skips the 評価 column, so that the name falls under 無効.
  row += "\t";
  row += kFamilyNames[random() % kFamilyNames.size()];
  row += "　";
  row += kGivenNames[random() % kGivenNames.size()];
  return row + "\n";
}

}  // namespace

std::string BuildSyntheticSheet(const TSheetShape& shape) {
  std::mt19937 random(20241218);
  std::string utf8 = HeaderLines(shape);
  for (int c = 0; c < shape.classes; ++c) {
    utf8 += "２年";
    // Names repeat after ten classes: c = 10 gives Ａ again.
    utf8 += kClassNames[static_cast<std::size_t>(c) % kClassNames.size()];
    utf8 += "組\n";
    for (int s = 0; s < shape.studentsPerClass; ++s) utf8 += StudentRow(random, shape, s);
  }
  utf8 += "終了\n";
  return win::LoneLfToCrLf(win::Utf8ToCp932(utf8));
}
