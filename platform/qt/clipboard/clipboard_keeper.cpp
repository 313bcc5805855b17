// Started by the program at exit while it still owns the clipboard: takes the
// text over and serves it until another program takes the clipboard.
#include <unistd.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

int main(int argc, char** argv) {
  // Outlive the terminal session the program was started from.
  setsid();
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* offered = clipboard->mimeData();
  if (!offered || !offered->hasText()) return 0;
  clipboard->setText(offered->text());
  if (!clipboard->ownsClipboard()) return 1;
  QObject::connect(clipboard, &QClipboard::dataChanged, &app, [clipboard] {
    if (!clipboard->ownsClipboard()) QCoreApplication::quit();
  });
  return app.exec();
}
