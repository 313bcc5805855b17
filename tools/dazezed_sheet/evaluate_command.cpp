#include "tools/dazezed_sheet/evaluate_command.h"

#include <unistd.h>

#include <algorithm>
#include <optional>

#include "core/level_scale.h"
#include "core/noks_data.h"
#include "platform/host/encoding.h"
#include "platform/ports/memory_file_writer.h"
#include "platform/ports/regular_file_reader.h"
#include "tools/dazezed_sheet/evaluate_options.h"
#include "tools/dazezed_sheet/refusal_line.h"
#include "tools/dazezed_sheet/sheet_clipboard.h"
#include "tools/dazezed_sheet/sheet_input.h"
#include "tools/dazezed_sheet/stream_message_box.h"

namespace {

// The defaults go in first, so the given options overwrite them. ParseEvaluateOptions has already
// made the percentages levels - 1 long, which matters because the copy does not check the length
// of its target.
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

// A level file that is no regular file is refused as a sheet file is, before
// anything is read; the core would only say that it cannot be opened.
bool IsNoRegularFile(const std::string& path) {
  // The file is opened only to learn its status. A path that fails in another way gives false here
  // and is left for LoadLevelFile to refuse.
  win::TFileReadStatus status = win::TFileReadStatus::kCannotOpen;
  const int fd = win::OpenRegularFile(path, status);
  if (fd >= 0) close(fd);
  return status == win::TFileReadStatus::kNotRegularFile;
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
  if (options->levelFile && IsNoRegularFile(*options->levelFile)) {
    err << "dazezed-sheet: " << *options->levelFile << ": not a regular file\n";
    return kExitUsage;
  }
  std::optional<TSheetInput> sheet =
      ReadSheetInput(options->input, options->csv, options->choice, in, error);
  if (!sheet) {
    err << "dazezed-sheet: " << error << '\n';
    return kExitUsage;
  }
  TSheetClipboard clipboard(std::move(sheet->bytes), options->exact, sheet->told);
  TStreamMessageBox messages(err);
  // The companion never saves a level file.
  win::TMemoryFileWriter files;
  // Declared after the three objects it is given, so it is destroyed before them.
  TNoksData data(clipboard, messages, files);
  ApplyLevelSet(data, *options);

  data.ImportScoreSheet();
  if (!data.dataPresent) {
    err << RefusalLine(data.importStatus, win::Cp932ToUtf8(ImportStatusMessage(data))) << '\n';
    return kExitImportRefused;
  }
  if (options->levelFile && !data.LoadLevelFile(*options->levelFile)) return kExitLevelFileRefused;

  data.CopyResultText();
  // The result replaces the sheet as the clipboard's text, so this must follow CopyResultText.
  const std::string& result = clipboard.Text().value();
  out << (options->exact ? result : ClipboardTextToOutput(result, clipboard.Encoding()));
  out.flush();
  return kExitOk;
}
