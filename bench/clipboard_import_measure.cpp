// One import of a very long sheet from the desktop clipboard (the offscreen
// platform's, in this process): its time and how far it raises the peak
// resident memory. A measurement to run by hand, not a test:
//   clipboard_import_measure [typed|plain] [megabytes]
// "typed" offers the sheet as UTF-8 bytes, as spreadsheets do; "plain" only
// as text.
#include <sys/resource.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/noks_data.h"
#include "platform/api/desktop_clipboard.h"
#include "platform/base/windows_types.h"
#include "platform/ports/memory_file_writer.h"
#include "platform/ports/message_box.h"

namespace {

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Twenty tests, then a name column, one student per line.
QByteArray LongSheet(std::size_t bytes) {
  QByteArray sheet("二学期\n");
  for (int t = 0; t < 20; ++t) sheet += "テスト\t";
  sheet += "評価\t無効\n";
  for (int t = 0; t < 20; ++t) sheet += "30\t";
  sheet += "\t\n";
  for (int row = 0; static_cast<std::size_t>(sheet.size()) < bytes; ++row) {
    for (int t = 0; t < 20; ++t) sheet += QByteArray::number((row + t) % 31) + '\t';
    sheet += "\t生徒" + QByteArray::number(row) + '\n';
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const bool typed = argc < 2 || std::string(argv[1]) != "plain";
  const std::size_t megabytes = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 73;
  auto* offered = new QMimeData;
  {
    const QByteArray sheet = LongSheet(megabytes * 1000 * 1000);
    if (typed) {
      offered->setData("text/plain;charset=utf-8", sheet);
      offered->setText("x");  // what makes the offer text
    } else {
      offered->setText(QString::fromUtf8(sheet));
    }
  }
  QGuiApplication::clipboard()->setMimeData(offered);
  win::TQtClipboard port;
  win::TOkMessageBox messages;
  win::TMemoryFileWriter files;
  TNoksData data(port, messages, files);
  SetDefaultLevelSet(data);
  const long before = PeakResidentKiB();
  const auto start = std::chrono::steady_clock::now();
  data.ImportScoreSheet();
  const auto took = std::chrono::steady_clock::now() - start;
  std::printf("%s sheet of %zu MB: status %d, import %.0f ms, peak resident %ld -> %ld MiB\n",
              typed ? "typed" : "plain", megabytes, data.importStatus,
              std::chrono::duration<double, std::milli>(took).count(), before / 1024,
              PeakResidentKiB() / 1024);
  return 0;
}
