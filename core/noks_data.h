// The grade record: the digested score sheet, the level set applied to it, the
// statistics derived from both, and the outcome of the last import. Windows
// read the fields directly; only the operations below write most of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/level_scale.h"
#include "platform/ports/clipboard.h"
#include "platform/ports/file_reader.h"
#include "platform/ports/file_writer.h"
#include "platform/ports/message_box.h"

inline constexpr int kColumnLimit = 256;
inline constexpr int kRowLimit = 1000;
inline constexpr int kRowSlots = 1010;
inline constexpr int kHistogramSlots = 625;
inline constexpr int kHighestFullMark = 620;
inline constexpr int kLevelSlots = 11;

// Row kinds.
inline constexpr int kUnevaluatedRow = 0;
inline constexpr int kEvaluatedRow = 1;
inline constexpr int kClassSeparatorRow = 2;
inline constexpr int kEndRow = 100;

// Import status codes.
inline constexpr int kStatusNoData = 0;
inline constexpr int kStatusEmpty = 1;
inline constexpr int kStatusFullMarkTooHigh = 2;
inline constexpr int kStatusTooManyRows = 3;
inline constexpr int kStatusInvalidFullMark = 4;
inline constexpr int kStatusScoreAboveFullMark = 5;
inline constexpr int kStatusOwnText = 6;
inline constexpr int kStatusNoTest = 7;
inline constexpr int kStatusEmptyClass = 8;

struct TParsedRow {
  int kind = kClassSeparatorRow;
  float rawTotal = 0.0f;
};

class TNoksData {
 public:
  // Level files are read from the disk unless a test gives its own reader.
  TNoksData(win::TClipboardPort& clipboard, win::TMessageBoxPort& messages,
            win::TFileWriterPort& files, win::TFileReaderPort& reader = win::DiskFileReader());

  // Score-sheet import.
  void ImportScoreSheet();
  int ParseHeaderLine(std::string_view line);
  TParsedRow ParseRow(std::string_view line) const;

  // Evaluation engine.
  void ProposeBoundaries();
  int LevelOf(float rawTotal, int kind) const;
  void CountLevels();
  int FindEmptyLowLevels();
  int HistogramPeak();

  // Result text. BuildResultText is the text CopyResultText puts on the
  // clipboard (without touching transferState).
  void CopyResultText();
  std::string BuildResultText() const;

  // Level files; `path` is a host path (bytes as the file system takes them).
  bool LoadLevelFile(const std::string& path);
  bool SaveLevelFile(const std::string& path);

  // Fields, in the design's order and with its types.
  int testColumn[kColumnLimit] = {};
  int testCount = 0;
  int rowCount = 0;
  int rowKind[kRowSlots] = {};
  int classCount = 0;
  int emptyClassNumber = 0;
  int histogram[kHistogramSlots] = {};
  int histogramPeak = 0;
  int emptyLowLevels = 0;
  int upperBound[kLevelSlots] = {};
  int headcount[kLevelSlots] = {};
  int levelCount = 0;
  int titleLineCount = 0;
  std::string firstTitleLine;  // the sheet's first title line, CP932; empty without one
  int targetPercent[kScaleCount][kLevelSlots] = {};
  int columnFullMark[kColumnLimit] = {};
  int rowInClass = 0;
  int importStatus = 0;
  float fullMark = 0.0f;
  float rawTotal[kRowSlots] = {};
  float evaluatedCount = 0.0f;
  float averageTotal = 0.0f;
  double rawTotalSum = 0.0;
  std::uint8_t dataPresent = 0;
  int transferState = 0;

 private:
  void ResetForImport();
  void ReadSheetInParts(win::TTextSource& source);
  bool ReadSheet(std::string_view text, bool goesOn);
  bool ReadDataRows(std::string_view text, std::size_t pos, bool goesOn);
  bool Refuse();
  bool RefuseWithoutFullMark();
  bool ReadDataRow(std::string_view line, const struct TRowScan& scan);
  void RunImportSteps();
  int Levels() const { return EffectiveLevels(levelCount); }

  win::TClipboardPort& clipboard_;
  win::TMessageBoxPort& messages_;
  win::TFileWriterPort& files_;
  win::TFileReaderPort& reader_;
};

// The first-run defaults of the level set: 10 levels, no empty low levels, and
// the target percentages of both rows with level 1 computed from the others.
void SetDefaultLevelSet(TNoksData& data);
// Level 1's share is always 100 minus the others of its row.
void ComputeLevelOnePercent(TNoksData& data);

// The message of the current import status, as the title screen shows it.
std::string ImportStatusMessage(const TNoksData& data);
