// The import takes the clipboard text a part at a time: wherever the parts
// end, the record comes out as from the whole text, and a sheet far beyond
// the row limit is refused on its first rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/noks_data.h"
#include "platform/host/encoding.h"
#include "platform/ports/memory_file_writer.h"
#include "record_fixture.h"
#include "sheet_text.h"

using namespace std::string_literals;

namespace {

// Parts of a fixed size whatever the import asks for, so that a part can end
// at every byte of a sheet; counts what it handed out.
class TFixedPartSource : public win::TTextSource {
 public:
  // The source keeps only a view of the text and a reference to the counter, so both must outlive
  // it.
  TFixedPartSource(std::string_view text, std::size_t partBytes, std::size_t& handedOut)
      : text_(text), partBytes_(partBytes), handedOut_(handedOut) {}
  // The size the import asks for is ignored on purpose. The last part is cut to what is left, so a
  // further call at the end appends nothing.
  void AppendPart(std::string& text, std::size_t) override {
    const std::size_t length = std::min(partBytes_, text_.size() - read_);
    text.append(text_.substr(read_, length));
    read_ += length;
    handedOut_ += length;
  }
  bool AtEnd() const override { return read_ == text_.size(); }

 private:
  std::string_view text_;
  std::size_t partBytes_;
  std::size_t read_ = 0;
  std::size_t& handedOut_;
};

// Hands out its text in parts of `partBytes` (0: as the import asks).
class TPartedClipboard : public win::TMemoryClipboard {
 public:
  // Each call starts a new source at the beginning of the text, while the count of bytes goes on
  // in the clipboard.
  std::unique_ptr<win::TTextSource> GetTextSource() const override {
    if (partBytes == 0) return std::make_unique<TCountingSource>(*this);
    // Text() is dereferenced without a check: a sheet must have been put on the clipboard first.
    return std::make_unique<TFixedPartSource>(*Text(), partBytes, handedOut);
  }

  std::size_t partBytes = 0;
  // Mutable because GetTextSource is const and the sources still have to add to the count. It is
  // never reset, so a test that reads it imports once per record.
  mutable std::size_t handedOut = 0;

 private:
  class TCountingSource : public win::TTextSource {
   public:
    // The qualified call goes straight to the base class. A virtual call would come back to the
    // override above, which for partBytes 0 makes another TCountingSource, and so on without end.
    explicit TCountingSource(const TPartedClipboard& owner)
        : owner_(owner), parts_(owner.TMemoryClipboard::GetTextSource()) {}
    void AppendPart(std::string& text, std::size_t bytes) override {
      // The part is appended to whatever the string already holds, so only its growth is counted,
      // not its length.
      const std::size_t before = text.size();
      parts_->AppendPart(text, bytes);
      owner_.handedOut += text.size() - before;
    }
    bool AtEnd() const override { return parts_->AtEnd(); }
    // Passed on so that the import gets the answer of the wrapped source and not that of the base
    // class.
    bool MayHoldDigitLine() const override { return parts_->MayHoldDigitLine(); }

   private:
    const TPartedClipboard& owner_;
    std::unique_ptr<win::TTextSource> parts_;
  };
};

// The record is built from the three members above it. Members are constructed in the order of
// declaration, so data must stay last.
struct TPartedRecord {
  TPartedClipboard clipboard;
  TScriptedMessageBox messages;
  win::TMemoryFileWriter files;
  TNoksData data{clipboard, messages, files};

  // The level set must equal that of the record it is compared with, because ExpectSameRecord also
  // checks upperBound.
  explicit TPartedRecord(std::size_t partBytes) {
    SetDefaultLevelSet(data);
    clipboard.partBytes = partBytes;
  }
  void Import(const std::string& cp932) {
    clipboard.Put(cp932);
    data.ImportScoreSheet();
  }
};

void ExpectSameRecord(const TNoksData& parted, const TNoksData& whole) {
  EXPECT_EQ(parted.dataPresent, whole.dataPresent);
  EXPECT_EQ(parted.importStatus, whole.importStatus);
  EXPECT_EQ(parted.titleLineCount, whole.titleLineCount);
  EXPECT_EQ(parted.testCount, whole.testCount);
  // Floating-point values are compared exactly here and below: the same additions in the same
  // order must give the same bits, however the text was cut.
  EXPECT_EQ(parted.fullMark, whole.fullMark);
  EXPECT_EQ(parted.rowCount, whole.rowCount);
  EXPECT_EQ(parted.classCount, whole.classCount);
  EXPECT_EQ(parted.rowInClass, whole.rowInClass);
  EXPECT_EQ(parted.evaluatedCount, whole.evaluatedCount);
  EXPECT_EQ(parted.rawTotalSum, whole.rawTotalSum);
  EXPECT_EQ(ImportStatusMessage(parted), ImportStatusMessage(whole));
  // One slot past the last row is compared as well, so that a difference left just behind the rows
  // shows up. The minimum keeps the index inside the arrays when the sheet has too many rows.
  for (int i = 0; i < std::min(whole.rowCount + 1, kRowSlots); ++i) {
    EXPECT_EQ(parted.rowKind[i], whole.rowKind[i]) << "row " << i;
    EXPECT_EQ(parted.rawTotal[i], whole.rawTotal[i]) << "row " << i;
  }
  for (int j = 0; j < kColumnLimit; ++j) {
    EXPECT_EQ(parted.testColumn[j], whole.testColumn[j]) << "column " << j;
    EXPECT_EQ(parted.columnFullMark[j], whole.columnFullMark[j]) << "column " << j;
  }
  for (int k = 0; k < kLevelSlots; ++k) {
    EXPECT_EQ(parted.upperBound[k], whole.upperBound[k]) << "level " << k;
    EXPECT_EQ(parted.headcount[k], whole.headcount[k]) << "level " << k;
  }
}

std::string Rows(int count, const std::string& row) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += row;
  return rows;
}

const std::string kHead = Sjis("中間\t期末\t評価\r\n50\t50\t\r\n");

struct TPartsCase {
  const char* name;
  std::string text;  // CP932 clipboard text
  std::vector<std::size_t> partBytes;
};

// GoogleTest finds this through the namespace of the type and prints the name instead of the raw
// bytes of the case.
void PrintTo(const TPartsCase& c, std::ostream* out) { *out << c.name; }

// Size 1 ends a part at every position: between CR and LF, between the two bytes of a character,
// inside a number and inside the word End.
const std::vector<std::size_t> kEveryByte = {1, 2, 3, 5, 7, 11};
// A score row has 8 bytes and both sizes leave a remainder of 5 when divided by 8, so successive
// parts end at different places within a row.
const std::vector<std::size_t> kLongParts = {997, 4093};

std::vector<TPartsCase> PartsCases() {
  return {
      {"two_classes", ReadTestData("two_classes_sheet.cp932.txt"), kEveryByte},
      {"title_lines_before_header", Sjis("題\r\n二学期\r\n") + kHead + "40\t45\t\r\n", kEveryByte},
      {"full_mark_line_without_lf", Sjis("中間\t期末\r\n50\t50\r"), kEveryByte},
      {"cr_as_last_byte", Sjis("題\r\n中間\r"), kEveryByte},
      {"only_lf_line_ends", Sjis("中間\t期末\n50\t50\n40\t45\n"), kEveryByte},
      {"separator_as_last_row", kHead + Sjis("Ａ組\r\n40\t45\t\r\nＢ組\r\n"), kEveryByte},
      {"last_row_without_line_end", kHead + Sjis("40\t45\t\r\n30\t20"), kEveryByte},
      {"end_row_then_garbage", kHead + Sjis("40\t45\t\r\n終了\r\n99\t99\t\r\n"), kEveryByte},
      {"end_keyword_in_latin_letters", kHead + Sjis("40\t45\t\r\nthe End"), kEveryByte},
      {"lead_byte_before_lf", kHead + "40\t45\t\x81\n30\t30\t\r\n"s, kEveryByte},
      {"lead_byte_as_last_byte", kHead + "40\t45\t\r\n\x81"s, kEveryByte},
      {"score_above_full_mark", kHead + Sjis("Ａ組\r\n60\t10\t\r\n40\t40\t\r\n"), kEveryByte},
      {"nul_byte_ends_the_text",
       kHead + "40\t45\t\r\n\0"
               "99\t99\t\r\n"s,
       kEveryByte},
      {"exactly_1000_rows_and_end_row",
       kHead + Rows(999, "40\t45\t\r\n") + Sjis("Ａ組\r\n終了\r\nrest\r\n"), kLongParts},
      {"1001_rows_then_more", kHead + Rows(1100, "40\t45\t\r\n"), kLongParts},
      {"1001_rows_with_blank_lines", kHead + Rows(1001, "40\t45\t\r\n\r\n") + "1\t1\t", kLongParts},
  };
}

class SheetParts : public testing::TestWithParam<TPartsCase> {};

// The record of the whole text is the only expectation, so a new case needs no figures of its own.
// Each part size gets a new record, and nothing carries over from the size before.
TEST_P(SheetParts, GiveTheRecordOfTheWholeText) {
  const TPartsCase& c = GetParam();
  TRecordFixture whole;
  whole.Import(c.text);
  for (std::size_t partBytes : c.partBytes) {
    SCOPED_TRACE("parts of " + std::to_string(partBytes) + " bytes");
    TPartedRecord parted(partBytes);
    parted.Import(c.text);
    ExpectSameRecord(parted.data, whole.data);
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetParts, testing::ValuesIn(PartsCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A few megabytes of rows, as a teacher copying whole columns would paste.
const std::string& OversizedSheet() {
  // Built at the first call and then shared by the tests that use it: 24 bytes of head and 200 000
  // rows of 8 bytes, 1 600 024 bytes in all.
  static const std::string sheet = kHead + Rows(200000, "40\t45\t\r\n");
  return sheet;
}

TEST(OversizedSheet, IsRefusedWithTheRowLimitMessage) {
  TPartedRecord f(0);
  f.Import(OversizedSheet());
  EXPECT_EQ(f.data.dataPresent, 0);
  EXPECT_EQ(f.data.importStatus, kStatusTooManyRows);
  EXPECT_EQ(win::Cp932ToUtf8(ImportStatusMessage(f.data)),
            "　人数が多すぎます。1000 人以下で実行して下さい。");
}

TEST(OversizedSheet, IsReadOnlyAsFarAsTheRefusalNeeds) {
  TPartedRecord f(0);
  f.Import(OversizedSheet());
  ASSERT_EQ(f.data.importStatus, kStatusTooManyRows);
  // The 1002 lines the refusal reads lie within the import's first part, 256 KiB.
  EXPECT_GT(f.clipboard.handedOut, kHead.size() + 1002 * 8);
  EXPECT_LE(f.clipboard.handedOut, std::size_t{256} << 10);
  // A quarter of the sheet is 400 006 bytes, so this bound also fails if the import reads on
  // through the sheet.
  EXPECT_LT(f.clipboard.handedOut, OversizedSheet().size() / 4);
}

TEST(OversizedSheet, SheetWithinTheLimitIsReadToItsEnd) {
  // Empty lines are no rows: the 1000th row comes after 300 000 of them.
  const std::string sheet =
      kHead + Rows(999, "40\t45\t\r\n") + std::string(300000, '\n') + "40\t45\t\r\n";
  // The sheet has 24 + 7992 + 300 000 + 8 = 308 024 bytes, more than the 262 144 of a first part,
  // so its last row is reached only if the import asks for another. The empty lines are bare LF
  // bytes; a blank line ending in CR LF counts as a row under this same header.
  TPartedRecord f(0);
  f.Import(sheet);
  EXPECT_EQ(f.data.dataPresent, 1);
  EXPECT_EQ(f.data.rowCount, 1000);
  EXPECT_EQ(f.clipboard.handedOut, sheet.size());
}

// Megabytes of title lines and no full-mark line: refused with no part taken.
TEST(OversizedSheet, WithoutAFullMarkLineIsRefusedBeforeAnyPart) {
  TPartedRecord f(0);
  // Every line holds ASCII digits mixed with text, so finding a digit somewhere is not enough to
  // make a line a candidate for the full marks.
  f.Import(Rows(100000, Sjis("第1回 期末テスト 3年2組\r\n")));
  EXPECT_EQ(f.data.dataPresent, 0);
  EXPECT_EQ(f.data.importStatus, 0);
  EXPECT_EQ(win::Cp932ToUtf8(ImportStatusMessage(f.data)),
            "　クリップボードに有効なデータがありません。");
  EXPECT_EQ(f.clipboard.handedOut, 0u);
}

}  // namespace
