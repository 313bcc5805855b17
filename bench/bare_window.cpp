// The floor of the start-up benchmark: the least a Qt Widgets program with
// the main window's shape does before its first paint — a 640 × 480 client
// under a bar of six menus with Japanese titles, as the program's has.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

namespace {

class TClient : public QWidget {
 public:
  QSize sizeHint() const override { return {640, 480}; }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("ノクサ"));
  const char* const menus[] = {"ファイル(&F)", "編集(&E)",       "表示(&V)",
                               "ツール(&T)",   "オプション(&O)", "ヘルプ(&H)"};
  for (const char* title : menus) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(title));
    menu->addAction(QString::fromUtf8(title));
  }
  window.setCentralWidget(new TClient);
  window.show();
  return app.exec();
}
