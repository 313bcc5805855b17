#include "evaluate_command.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <optional>

#include "core/level_scale.h"
#include "core/noks_data.h"
#include "csv_sheet.h"
#include "evaluate_options.h"
#include "input_bytes.h"
#include "platform/encoding.h"
#include "platform/memory_file_writer.h"
#include "sheet_clipboard.h"
#include "sheet_encoding.h"
#include "stream_message_box.h"

namespace {

// Standard input, when it is the process's own, is read as a file is.
std::optional<std::string> ReadInput(const std::string& input, std::istream& in,
                                     std::string& error) {
  if (input != "-") return ReadFileBytes(input, error);
  if (&in != &std::cin) return ReadStreamBytes(in);
  std::optional<std::string> bytes = ReadDescriptorBytes(STDIN_FILENO, error);
  if (!bytes) error = "cannot read standard input: " + error;
  return bytes;
}

std::string InputName(const std::string& input) { return input == "-" ? "standard input" : input; }

void ApplyLevelSet(TNoksData& data, const TEvaluateOptions& options) {
  SetDefaultLevelSet(data);
  data.levelCount = options.levels;
  data.emptyLowLevels = options.emptyLow;
  if (options.percent) {
    const int levels = options.levels;
    std::ranges::copy(*options.percent,
                      GivenShares(data.targetPercent[ScaleRow(levels)], levels).begin());
  }
  ComputeLevelOnePercent(data);
}

// A CSV input becomes the tab-separated sheet of its cells, in the encoding
// and with the line ends it came in, so that the result text comes back as
// for that sheet. A byte order mark is left out: the encoding found already
// says UTF-8, and the sheet's conversion would drop the mark anyway.
bool TakeCsvAsSheet(std::string& bytes, const TSheetEncoding& encoding, std::string& error) {
  std::optional<std::string> sheet = CsvToSheetText(SheetHostText(bytes, encoding), error);
  if (sheet) bytes = std::move(*sheet);
  return sheet.has_value();
}

}  // namespace

int RunEvaluate(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  std::string error;
  std::optional<TEvaluateOptions> options = ParseEvaluateOptions(args, error);
  if (!options) {
    err << "dazezed-sheet: " << error << '\n' << kEvaluateUsage;
    return kExitUsage;
  }
  std::optional<std::string> bytes = ReadInput(options->input, in, error);
  if (!bytes) {
    err << "dazezed-sheet: " << error << '\n';
    return kExitUsage;
  }

  TSheetEncoding encoding = DetectSheetEncoding(*bytes);
  const bool csv = options->csv || ReadsAsCsv(options->input, *bytes);
  if (csv && !TakeCsvAsSheet(*bytes, encoding, error)) {
    err << "dazezed-sheet: " << InputName(options->input) << ": " << error << '\n';
    return kExitUsage;
  }
  TSheetClipboard clipboard(std::move(*bytes), options->exact, encoding);
  TStreamMessageBox messages(err);
  // The companion never saves a level file.
  win::TMemoryFileWriter files;
  TNoksData data(clipboard, messages, files);
  ApplyLevelSet(data, *options);

  data.ImportScoreSheet();
  if (!data.dataPresent) {
    err << "status " << data.importStatus << ": " << win::Cp932ToUtf8(ImportStatusMessage(data))
        << '\n';
    return kExitImportRefused;
  }
  if (options->levelFile && !data.LoadLevelFile(*options->levelFile)) return kExitLevelFileRefused;

  data.CopyResultText();
  const std::string& result = clipboard.Text().value();
  out << (options->exact ? result : ClipboardTextToOutput(result, encoding));
  out.flush();
  return kExitOk;
}
