// A sheet with no line that could be its full-mark line is refused on its raw
// bytes, before anything is converted: the record and the refusal message are
// those of stepping through the converted lines, in UTF-8 and in CP932, for
// every kind of line end and character next to them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/noks_data.h"
#include "platform/host/encoding.h"
#include "platform/host/host_text_source.h"
#include "platform/ports/digit_line_scan.h"
#include "platform/ports/memory_clipboard.h"
#include "platform/ports/memory_file_writer.h"
#include "scripted_message_box.h"

using namespace std::string_literals;

namespace {

// Host text in parts; `scan` off makes every text go through the steps.
class THostClipboard : public win::TMemoryClipboard {
 public:
  THostClipboard(win::THostForm form, bool scan) : form_(form), scan_(scan) {}
  std::unique_ptr<win::TTextSource> GetTextSource() const override {
    return std::make_unique<TSource>(*Text(), form_, scan_);
  }

 private:
  class TSource : public win::THostTextSource {
   public:
    TSource(std::string_view host, win::THostForm form, bool scan)
        : THostTextSource(host, form), scan_(scan) {}
    bool MayHoldDigitLine() const override { return !scan_ || THostTextSource::MayHoldDigitLine(); }

   private:
    bool scan_;
  };

  win::THostForm form_;
  bool scan_;
};

struct THostRecord {
  THostClipboard clipboard;
  TScriptedMessageBox messages;
  win::TMemoryFileWriter files;
  TNoksData data{clipboard, messages, files};

  THostRecord(const std::string& host, win::THostForm form, bool scan) : clipboard(form, scan) {
    SetDefaultLevelSet(data);
    clipboard.Put(host);
    data.ImportScoreSheet();
  }
};

void ExpectSameImport(const std::string& host, win::THostForm form) {
  const THostRecord scanned(host, form, true), stepped(host, form, false);
  EXPECT_EQ(scanned.data.dataPresent, stepped.data.dataPresent);
  EXPECT_EQ(scanned.data.importStatus, stepped.data.importStatus);
  EXPECT_EQ(scanned.data.titleLineCount, stepped.data.titleLineCount);
  EXPECT_EQ(scanned.data.fullMark, stepped.data.fullMark);
  EXPECT_EQ(scanned.data.rowCount, stepped.data.rowCount);
  EXPECT_EQ(ImportStatusMessage(scanned.data), ImportStatusMessage(stepped.data));
}

// Pieces a sheet's bytes are drawn from: line ends, the bytes a full-mark
// line starts with, characters of every UTF-8 length (some with no CP932
// form, taken as one '?'), a half-width katakana (one CP932 byte) and a lone
// CP932 lead byte.
const std::vector<std::string> kPieces = {
    "\r", "\n", "\r\n", "\t", "0", "5", "9", "a", ",", "é", "中", "ｱ", "😀", "\x81", "\x93\x5F",
};

std::string RandomHost(std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> length(0, 12), piece(0, kPieces.size() - 1);
  std::string host;
  for (std::size_t n = length(random); n > 0; --n) host += kPieces[piece(random)];
  return host;
}

TEST(RawRefusal, RecordIsThatOfSteppingThroughTheLines) {
  std::mt19937 random(20240105);
  for (int i = 0; i < 20000; ++i) {
    const std::string host = RandomHost(random);
    SCOPED_TRACE(testing::PrintToString(host));
    ExpectSameImport(host, win::IsValidUtf8(host) ? win::THostForm::kUtf8 : win::THostForm::kCp932);
    ExpectSameImport(host, win::THostForm::kCp932);
  }
}

struct TScanCase {
  const char* name;
  std::string bytes;
  bool mayHold;
};

void PrintTo(const TScanCase& c, std::ostream* out) { *out << c.name; }

class DigitLineScan : public testing::TestWithParam<TScanCase> {};

TEST_P(DigitLineScan, TellsWhetherALineMayStartWithADigitOrTab) {
  EXPECT_EQ(win::MayHoldDigitLine(GetParam().bytes), GetParam().mayHold);
}

INSTANTIATE_TEST_SUITE_P(Bytes, DigitLineScan,
                         testing::ValuesIn(std::vector<TScanCase>{
                             {"title_lines_only", "第1回 期末テスト\n国語 3年2組 100点\n", false},
                             {"digit_on_the_first_line_only", "50\t50\n題\n", false},
                             {"digit_after_lf", "題\n50\n", true},
                             {"digit_a_character_past_cr_lf", "題\r\n第1回\r\n", false},
                             {"tab_after_cr_lf", "題\r\n\t50\r\n", true},
                             {"digit_two_bytes_past_a_lone_cr", "題\rx5\r\n", true},
                             {"digit_past_a_lone_cr_and_a_four_byte_character", "題\r😀5\r\n", true},
                             {"digit_beyond_four_bytes_past_a_lone_cr", "題\rvwxyz5\r\n", false},
                             {"digit_within_the_first_bytes", "\r5", true},
                             {"digit_after_lf_past_a_long_title", std::string(10000, 'x') + "\n1",
                              true},
                             {"empty", "", false},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
