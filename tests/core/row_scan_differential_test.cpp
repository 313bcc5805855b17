// The row scan, which skips runs of bytes in bulk, against a plain reading
// that looks at every byte with the Shift-JIS state: over the import's fuzz
// corpus and over generated texts, each row the import reads and each start
// and end of a row within a text must give the same kind, the same raw total
// to the bit, the same full-mark check and the same end.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "case_names.h"
#include "core/noks_data.h"
#include "core/row_scan.h"
#include "platform/ports/memory_clipboard.h"
#include "platform/ports/memory_file_writer.h"
#include "scripted_message_box.h"
#include "support/plain_row_scan.h"

namespace {

using case_names::PrintTo;

struct TColumnTables {
  int testColumn[kColumnLimit] = {};
  int columnFullMark[kColumnLimit] = {};
};

// The tables the import itself takes from the text's header and full marks.
TColumnTables TablesOfImport(const std::string& text) {
  win::TMemoryClipboard clipboard(text);
  TScriptedMessageBox messages;
  win::TMemoryFileWriter files;
  TNoksData data(clipboard, messages, files);
  SetDefaultLevelSet(data);
  data.ImportScoreSheet();
  TColumnTables tables;
  std::copy(std::begin(data.testColumn), std::end(data.testColumn), tables.testColumn);
  std::copy(std::begin(data.columnFullMark), std::end(data.columnFullMark), tables.columnFullMark);
  return tables;
}

// Every column a test, with full marks low enough that many cells exceed them.
TColumnTables AllTests() {
  TColumnTables tables;
  for (int j = 0; j < kColumnLimit; ++j) {
    tables.testColumn[j] = 1;
    tables.columnFullMark[j] = j % 2 == 0 ? 9 : 99;
  }
  return tables;
}

// Test columns and others in turn.
TColumnTables EveryOtherTest() {
  TColumnTables tables;
  for (int j = 0; j < kColumnLimit; j += 2) {
    tables.testColumn[j] = 1;
    tables.columnFullMark[j] = 30;
  }
  return tables;
}

class TScanComparison {
 public:
  explicit TScanComparison(const TColumnTables& tables) : tables_(tables) {}

  void Compare(std::string_view text, std::size_t start, bool stopAtLf, bool checkScores) {
    const TRowScan fast =
        ScanRow(text, start, stopAtLf, checkScores, tables_.testColumn, tables_.columnFullMark);
    const TRowScan plain = plain_row_scan::ScanRow(text, start, stopAtLf, checkScores,
                                                   tables_.testColumn, tables_.columnFullMark);
    if (fast.row.kind == plain.row.kind &&
        std::bit_cast<std::uint32_t>(fast.row.rawTotal) ==
            std::bit_cast<std::uint32_t>(plain.row.rawTotal) &&
        fast.exceedsFullMark == plain.exceedsFullMark && fast.end == plain.end) {
      return;
    }
    if (differences_++ > 0) return;
    std::ostringstream first;
    first << "text of " << text.size() << " bytes, start " << start << ", stopAtLf " << stopAtLf
          << ", checkScores " << checkScores << ": kind " << fast.row.kind << " / "
          << plain.row.kind << ", total " << fast.row.rawTotal << " / " << plain.row.rawTotal
          << ", above full mark " << fast.exceedsFullMark << " / " << plain.exceedsFullMark
          << ", end " << fast.end << " / " << plain.end;
    firstDifference_ = first.str();
  }

  // The rows as the import reads them, then every start with texts cut at
  // ends that vary from start to start, read in every way.
  void CompareAll(std::string_view text) {
    Compare(text, 0, true, true);
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') Compare(text, i + 1, true, true);
    }
    for (std::size_t start = 0; start <= text.size(); ++start) {
      const std::size_t end = std::min(text.size(), start + (start * 37) % 61);
      for (int way = 0; way < 4; ++way)
        Compare(text.substr(0, end), start, (way & 1) != 0, (way & 2) != 0);
    }
  }

  int differences() const { return differences_; }
  const std::string& firstDifference() const { return firstDifference_; }

 private:
  const TColumnTables& tables_;
  int differences_ = 0;
  std::string firstDifference_;
};

void ExpectSameScans(const std::string& text) {
  for (const TColumnTables& tables : {TablesOfImport(text), AllTests(), EveryOtherTest()}) {
    TScanComparison comparison(tables);
    comparison.CompareAll(text);
    EXPECT_EQ(comparison.differences(), 0) << comparison.firstDifference();
  }
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RowScanAgainstPlainReading, FuzzCorpus) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DAZEZED_IMPORT_CORPUS)) {
    SCOPED_TRACE(entry.path().filename().string());
    ExpectSameScans(ReadFile(entry.path()));
    ++files;
  }
  EXPECT_GT(files, 10);
}

// Bytes that matter to a row, weighted so that they meet often: line ends,
// TABs, digits, number signs, the letters of END, lead bytes (0x8F also
// begins 終了), its second byte, one-byte kana and bytes that lead nothing.
std::string RandomText(std::mt19937& random, std::size_t length) {
  static const std::string kAlphabet =
      "\t\t\t\r\n\n0123456789012345.eEnNdD+-x \x81\x8F\x9F\xE0\xFC\x49\x97\xB9\xB1\x80\xA0\xFD";
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size());
  std::string text;
  for (std::size_t i = 0; i < length; ++i) {
    const std::size_t k = pick(random);
    text += k < kAlphabet.size() ? kAlphabet[k] : static_cast<char>(random() & 0xFF);
  }
  return text;
}

TEST(RowScanAgainstPlainReading, RandomBytes) {
  std::mt19937 random(1103);
  for (int round = 0; round < 300; ++round) {
    ExpectSameScans(RandomText(random, static_cast<std::size_t>(round) * 2 % 400));
  }
}

struct TGeneratedCase {
  const char* name;
  std::string text;
};

std::vector<TGeneratedCase> GeneratedCases() {
  std::vector<TGeneratedCase> cases;
  // A lead byte carries the TAB, CR, LF, digit or letter after it, wherever
  // it falls within a word.
  std::string leadBeforeStops;
  for (const char lead : {'\x81', '\x8F', '\x9F', '\xE0', '\xFC'}) {
    for (const char next : {'\t', '\r', '\n', '0', '5', '9', 'E', 'e', '.'}) {
      for (int offset = 0; offset < 9; ++offset) {
        leadBeforeStops += "12\t" + std::string(offset, 'a') + lead + next + "3\t4\t56\r\n";
        leadBeforeStops += "7\t8\t" + std::string(offset, 'b') + lead + next + "ND\r\n";
      }
    }
  }
  cases.push_back({"lead_bytes_before_tab_cr_lf_and_digits", leadBeforeStops});
  // Long ASCII runs with one byte of 0x80 or above at every offset modulo the
  // word, followed by what a scan would stop at.
  std::string highByteInRuns;
  for (const char high : {'\x81', '\x8F', '\xA5', '\x80', '\xFD'}) {
    for (int offset = 0; offset < 24; ++offset) {
      highByteInRuns += "7\t" + std::string(offset, 'x') + high + "\t5\t" + std::string(20, 'y') +
                        "END" + std::string(offset % 9, 'z') + high + "E\r\n";
    }
  }
  cases.push_back({"one_high_byte_in_long_ascii_runs", highByteInRuns});
  std::string endInRuns;
  for (int offset = 0; offset < 20; ++offset) {
    endInRuns += std::string(offset, 'q') + "eNd" + std::string(19 - offset, 'q') + "\t1\r\n";
    endInRuns += std::string(offset, 'q') + "\x8F\x49\x97\xB9\t2\r\n";
  }
  cases.push_back({"end_keywords_at_every_offset", endInRuns});
  // Numbers of every length, decimals and exponents, and sums that approach
  // the limit below which a float total is exact.
  std::string numbers;
  for (int digits = 1; digits <= 12; ++digits) {
    const std::string run = std::string(static_cast<std::size_t>(digits), '9');
    for (const char* tail : {"", ".5", "e3", "E-2", "x", "\xA5", "\x81\t"}) {
      numbers += run + tail + "\t" + run.substr(1) + "1\t0" + tail + "\t3\r\n";
    }
  }
  for (const char* first : {"14217471", "14217472", "16777215", "16777216"}) {
    numbers += first;
    for (int cell = 0; cell < 300; ++cell) numbers += "\t" + std::to_string(9999 - cell % 3);
    numbers += "\r\n";
  }
  cases.push_back({"numbers_of_every_length_and_large_sums", numbers});
  return cases;
}

class RowScanOnGeneratedText : public testing::TestWithParam<TGeneratedCase> {};

TEST_P(RowScanOnGeneratedText, MatchesPlainReading) { ExpectSameScans(GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Texts, RowScanOnGeneratedText, testing::ValuesIn(GeneratedCases()),
                         case_names::ByName());

}  // namespace
