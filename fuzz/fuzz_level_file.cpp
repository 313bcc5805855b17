// Arbitrary bytes as a level file, loaded into a record that holds a fixed
// valid sheet. Every run starts from a copy of the same imported record.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/noks_data.h"
#include "platform/ports/memory_clipboard.h"
#include "platform/ports/memory_file_writer.h"
#include "platform/ports/message_box.h"

namespace {

// CP932, CR LF: 中間, 期末, 評価 over two classes Ａ組 and Ｂ組, then 終了.
constexpr char kSheet[] =
    "\x93\xf1\x8a\x77\x8a\xfa\r\n"
    "\x92\x86\x8a\xd4\t\x8a\xfa\x96\x96\t\x95\x5d\x89\xbf\r\n"
    "50\t50\t\r\n"
    "\x82\x60\x91\x67\r\n"
    "40\t45\t\r\n"
    "12\t30\t\r\n"
    "\x82\x61\x91\x67\r\n"
    "50\t48\t\r\n"
    "25\t25\t\r\n"
    "\x8f\x49\x97\xb9\r\n";

win::TOkMessageBox messages;
win::TMemoryClipboard clipboard(kSheet);
win::TMemoryFileWriter files;

const TNoksData& ImportedRecord() {
  static const TNoksData record = [] {
    TNoksData data(clipboard, messages, files);
    SetDefaultLevelSet(data);
    data.ImportScoreSheet();
    if (!data.dataPresent) std::abort();
    return data;
  }();
  return record;
}

// One file for the whole run, removed when the process ends normally.
class TScratchFile {
 public:
  TScratchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "level-XXXXXX").string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) std::abort();
    close(fd);
    path_ = pattern;
  }
  ~TScratchFile() { std::remove(path_.c_str()); }
  const std::string& Write(const std::uint8_t* bytes, std::size_t size) {
    std::ofstream(path_, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    return path_;
  }

 private:
  std::string path_;
};

// A successful load keeps the bounds in order and within the full mark; a
// refused one leaves the record as it was.
void CheckOutcome(const TNoksData& before, const TNoksData& after, bool loaded) {
  for (int k = 0; k <= before.levelCount; ++k) {
    if (!loaded && after.upperBound[k] != before.upperBound[k]) std::abort();
    if (loaded && static_cast<double>(after.upperBound[k]) > static_cast<double>(after.fullMark)) {
      std::abort();
    }
    if (loaded && k > 0 && after.upperBound[k] < after.upperBound[k - 1]) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static TScratchFile file;
  const TNoksData& imported = ImportedRecord();
  TNoksData data = imported;
  bool loaded = data.LoadLevelFile(file.Write(bytes, size));
  CheckOutcome(imported, data, loaded);
  return 0;
}
