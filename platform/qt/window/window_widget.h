// The widget behind a program window: it holds the retained client surface,
// runs the queued paint, turns Qt input into window messages and reports
// moves and resizes.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <map>

#include "pending_move.h"
#include "platform/api/messages.h"

class QTimer;

namespace win {

class TWindow;

class TWindowWidget : public QWidget {
  Q_OBJECT

 public:
  TWindowWidget(TWindow& owner, QWidget* parent, Qt::WindowFlags flags);
  ~TWindowWidget() override;

  // The owner is gone: no more messages reach it.
  void Detach() { owner_ = nullptr; }
  TWindow* Owner() const { return owner_; }
  bool InEventHandler() const { return eventDepth_ > 0; }
  static TWindowWidget* Live(HWND window);
  static void ShowAllSurfacesNow();

  QImage& Surface();
  QSize ClientSize() const;
  void SetClientSize(QSize size);
  void SetMenuBar(QWidget* menuBar);
  int MenuBarHeight() const;

  void Invalidate(const QRegion& region, bool erase);
  void RunPendingPaint();
  void ShowSurface(const QRect& clientRect);
  void ShowSurfaceNow();

  void StartTimer(unsigned id, unsigned ms);
  bool StopTimer(unsigned id);

  // Sends WM_WINDOWPOSCHANGED when the outer rectangle differs from the last one sent.
  void ReportPosition();
  // Moves the window, remembering a shown top-level window's new place
  // until the window manager confirms it.
  void MoveTo(QPoint to);
  // Where the window is, as Windows would say right after a move.
  QPoint WindowPos() const { return pendingMove_.Where(pos()); }
  bool MovePending() const { return pendingMove_.Pending(); }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void QueuePaint();
  void SyncSurface();
  void RunPaint();
  void SendMouse(unsigned message, const QMouseEvent& event);
  LRESULT Send(unsigned message, WPARAM wParam, LPARAM lParam);

  TWindow* owner_;
  QImage surface_;
  QRegion invalid_;
  bool erasePending_ = false;
  bool paintQueued_ = false;
  bool inPaint_ = false;
  int eventDepth_ = 0;
  QPointer<QWidget> menuBar_;
  std::map<unsigned, QTimer*> timers_;
  TPendingMove pendingMove_;
  WINDOWPOS lastReported_{};
  bool reported_ = false;
};

}  // namespace win
