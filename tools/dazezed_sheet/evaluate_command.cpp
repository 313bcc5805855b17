#include "evaluate_command.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/noks_data.h"
#include "evaluate_options.h"
#include "platform/encoding.h"
#include "platform/memory_clipboard.h"
#include "platform/memory_file_writer.h"
#include "sheet_encoding.h"
#include "stream_message_box.h"

namespace {

std::optional<std::string> ReadFileBytes(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  return bytes;
}

void ApplyLevelSet(TNoksData& data, const TEvaluateOptions& options) {
  SetDefaultLevelSet(data);
  data.levelCount = options.levels;
  data.emptyLowLevels = options.emptyLow;
  if (options.percent) {
    int* row = data.targetPercent[options.levels / 5 - 1];
    for (std::size_t k = 0; k < options.percent->size(); ++k) row[k + 2] = (*options.percent)[k];
  }
  ComputeLevelOnePercent(data);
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
  std::optional<std::string> bytes =
      options->input == "-"
          ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())
          : ReadFileBytes(options->input, error);
  if (!bytes) {
    err << "dazezed-sheet: " << error << '\n';
    return kExitUsage;
  }

  TSheetEncoding encoding = DetectSheetEncoding(*bytes);
  win::TMemoryClipboard clipboard;
  // An empty input is an empty clipboard.
  if (!bytes->empty()) {
    clipboard.Put(options->exact ? *bytes : SheetToClipboardText(*bytes, encoding));
  }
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
