// Handing the program's clipboard text to the keeper at exit. The keeper
// reads the text from us like any other program would, takes the clipboard
// and serves it until someone else takes it; we wait until it has taken it.
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "clipboard_watch.h"
#include "platform/desktop_clipboard.h"

namespace win {
namespace {

constexpr char kKeeperProgram[] = "dazezed-clipboard-keeper";
// The keeper needs to start, connect to the display and fetch the text.
constexpr int kHandOverTimeoutMs = 5000;

std::string& KeeperPathSetting() {
  static std::string path;
  return path;
}

QString KeeperPath() {
  if (!KeeperPathSetting().empty()) return QString::fromStdString(KeeperPathSetting());
  const QString beside = QCoreApplication::applicationDirPath() + '/' + kKeeperProgram;
  if (QFileInfo(beside).isExecutable()) return beside;
  return QStandardPaths::findExecutable(kKeeperProgram);
}

// Only X11 loses the text with its owner; the offscreen clipboard never
// leaves the process.
bool OwnsTextThatWouldVanish() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard->mimeData();
  return clipboard->ownsClipboard() && data && data->hasText();
}

// Detached, and holding none of our standard streams: a script that reads
// our output would otherwise wait for the keeper to end too.
bool StartKeeper(const QString& keeper) {
  QProcess process;
  process.setProgram(keeper);
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  return process.startDetached();
}

bool WaitUntilTaken(QClipboard* clipboard) {
  QEventLoop loop;
  QObject::connect(clipboard, &QClipboard::dataChanged, &loop, [&] {
    if (!clipboard->ownsClipboard()) loop.quit();
  });
  QTimer::singleShot(kHandOverTimeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  return !clipboard->ownsClipboard();
}

}  // namespace

void SetClipboardKeeperPath(std::string path) { KeeperPathSetting() = std::move(path); }

bool KeepClipboardText() {
  if (!OwnsTextThatWouldVanish()) return false;
  const QString keeper = KeeperPath();
  if (keeper.isEmpty() || !StartKeeper(keeper)) return false;
  TClipboardWatch& watch = TClipboardWatch::Instance();
  watch.SetMuted(true);
  const bool taken = WaitUntilTaken(QGuiApplication::clipboard());
  watch.SetMuted(false);
  return taken;
}

}  // namespace win
