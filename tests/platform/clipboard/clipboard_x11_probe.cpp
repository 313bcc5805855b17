// A program that uses the desktop clipboard on a real X display, for the
// end-to-end tests: `copy-and-quit KEEPER` copies a result text and ends;
// `copy-and-serve` copies it, prints "ready" and serves it until killed;
// `viewer` checks the notifications of its own writes, prints "ready", and
// reports the next change another program makes; `read` prints the text on
// the clipboard as UTF-8 and ends with 0, 1 when there is none, 3 when the
// clipboard cannot be opened.
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/api/clipboard_viewer.h"
#include "platform/api/desktop_clipboard.h"
#include "platform/base/windows_types.h"
#include "platform/host/cf_text.h"
#include "platform/host/encoding.h"

namespace {

using namespace win;

constexpr char kResultText[] = "\r\n素点合計\t評価\r\n1組\t5\r\n";
constexpr int kWaitMs = 10000;

void Copy(TQtClipboard& port, const char* utf8) {
  TClipboard clipboard(port);
  clipboard.EmptyClipboard();
  clipboard.SetClipboardData(CF_TEXT, Utf8ToCp932(utf8));
}

int CopyAndQuit(const char* keeper) {
  SetClipboardKeeperPath(keeper);
  QTimer::singleShot(0, [] {
    TQtClipboard port;
    Copy(port, kResultText);
    QCoreApplication::quit();
  });
  return QCoreApplication::exec();
}

int CopyAndServe() {
  TQtClipboard port;
  Copy(port, kResultText);
  std::printf("ready\n");
  std::fflush(stdout);
  return QCoreApplication::exec();
}

bool WaitForChanges(const int& changes, int wanted) {
  QEventLoop loop;
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &loop, [&] {
    if (changes >= wanted) loop.quit();
  });
  QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
  if (changes < wanted) loop.exec();
  return changes >= wanted;
}

int Viewer() {
  TQtClipboard port;
  int changes = 0;
  AddClipboardViewer([&changes] { ++changes; });
  Copy(port, "自分");
  if (changes != 1) return 2;
  QSignalSpy reports(QGuiApplication::clipboard(), &QClipboard::dataChanged);
  {
    TClipboard clipboard(port);
    clipboard.EmptyClipboard();
  }
  if (changes != 2) return 3;
  // The display reports our clear once more, later.
  if (!reports.wait(kWaitMs)) return 4;
  if (changes != 2) return 5;
  std::printf("ready\n");
  std::fflush(stdout);
  if (!WaitForChanges(changes, 3)) return 6;
  TClipboard clipboard(port);
  std::printf("%s", Cp932ToUtf8(clipboard.GetClipboardData(CF_TEXT).value_or("")).c_str());
  return changes == 3 ? 0 : 7;
}

int Read() {
  TQtClipboard port;
  try {
    TClipboard clipboard(port);
    const std::optional<std::string> text = clipboard.GetClipboardData(CF_TEXT);
    const std::string utf8 = Utf8FromCfText(text.value_or(""));
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return text ? 0 : 1;
  } catch (const TXClipboard&) {
    return 3;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() == 3 && args[1] == "copy-and-quit") return CopyAndQuit(argv[2]);
  if (args.size() == 2 && args[1] == "copy-and-serve") return CopyAndServe();
  if (args.size() == 2 && args[1] == "viewer") return Viewer();
  if (args.size() == 2 && args[1] == "read") return Read();
  std::fprintf(
      stderr, "usage: clipboard_x11_probe copy-and-quit KEEPER | copy-and-serve | viewer | read\n");
  return 64;
}
