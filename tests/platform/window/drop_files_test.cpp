/*
 * Plays Qt drag events at a window and checks the WM_DROPFILES message that results. DragAndDrop
 * sends the enter event, sends the drop only if the enter was accepted, and then lets posted
 * messages run. TDropRecorder stores the paths and the point of each message for the tests to
 * compare. DragAcceptFiles needs the window's handle, so the tests call it after CreateAndShow.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <QtGui/QDropEvent>
#include <string>
#include <vector>

#include "platform/api/drop_files.h"
#include "platform/api/frame_window.h"
#include "platform/qt/hwnd_cast.h"
#include "test_windows.h"

namespace {

// Records the files and the point of every WM_DROPFILES.
class TDropRecorder : public win::TFrameWindow {
 public:
  TDropRecorder() : TFrameWindow(nullptr, "drops") {}
  struct TDrop {
    std::vector<std::string> paths;
    win::TPoint point;
  };
  std::vector<TDrop> drops;
  static const win::TResponseTable responseTable;

 protected:
  // The static table hides the base's table of the same name; this virtual call is what leads
  // dispatch to the derived one.
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  // Copies the point and all paths out first, because the handle must not be used after
  // DragFinish.
  win::LRESULT EvDropFiles(win::WPARAM wParam, win::LPARAM) {
    auto drop = reinterpret_cast<win::HDROP>(wParam);
    TDrop seen{{}, drop->point};
    for (unsigned i = 0; i < win::DragQueryFileCount(drop); ++i) {
      seen.paths.push_back(win::DragQueryFile(drop, i));
    }
    // The count is one past the last valid index, and asking for it must give an empty string.
    EXPECT_EQ(win::DragQueryFile(drop, win::DragQueryFileCount(drop)), "");
    win::DragFinish(drop);
    drops.push_back(seen);
    return 0;
  }
};

const win::TResponseTable TDropRecorder::responseTable{
    &win::TFrameWindow::responseTable,
    {win::OnMessage(win::WM_DROPFILES, &TDropRecorder::EvDropFiles)}};

// Drags the urls over the window to the point (widget coordinates) and lets
// go; true when the window took the drag.
bool DragAndDrop(win::TWindow& window, const QList<QUrl>& urls, QPoint point) {
  QMimeData mime;
  mime.setUrls(urls);
  // The events go to the QWindow, so Qt itself routes them to the widget. windowHandle() is null
  // until the native window exists, so the window must be created first.
  QWindow* host = ToWidget(window.GetHandle())->windowHandle();
  QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(host, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(point), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(host, &drop);
  DeliverPosted();
  return true;
}

const QList<QUrl> kThreeFiles{QUrl::fromLocalFile("/tmp/a b.nks"),
                              QUrl("https://example.com/remote.nks"),
                              QUrl::fromLocalFile(QString::fromUtf8("/tmp/評価/二学期.nks"))};

}  // namespace

TEST(DropFiles, AWindowTakesNoDropsUntilItAcceptsFiles) {
  TDropRecorder window;
  CreateAndShow(window);
  EXPECT_FALSE(DragAndDrop(window, kThreeFiles, {10, 10}));
  EXPECT_TRUE(window.drops.empty());
}

TEST(DropFiles, TheLocalFilesArriveInOrderAsHostPathsAfterTheDrop) {
  TDropRecorder window;
  window.AssignMenu("IDM_MENU_1");
  CreateAndShow(window);
  win::DragAcceptFiles(window.GetHandle(), true);
  // The menu bar takes the top 19 pixels of the widget, so widget y 59 must be reported as client
  // y 40.
  ASSERT_TRUE(DragAndDrop(window, kThreeFiles, {30, 19 + 40}));
  ASSERT_EQ(window.drops.size(), 1u);
  EXPECT_EQ(window.drops[0].paths,
            (std::vector<std::string>{"/tmp/a b.nks", "/tmp/評価/二学期.nks"}));
  EXPECT_EQ(window.drops[0].point, (win::TPoint{30, 40})) << "client coordinates";
}

TEST(DropFiles, WithdrawingAndDragsWithoutLocalFilesAreRefused) {
  TDropRecorder window;
  CreateAndShow(window);
  win::DragAcceptFiles(window.GetHandle(), true);
  EXPECT_FALSE(DragAndDrop(window, {QUrl("https://example.com/remote.nks")}, {10, 10}));
  win::DragAcceptFiles(window.GetHandle(), false);
  // These urls include local files, so only the withdrawal can explain the refusal.
  EXPECT_FALSE(DragAndDrop(window, kThreeFiles, {10, 10}));
  EXPECT_TRUE(window.drops.empty());
}
