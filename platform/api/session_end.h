// The end of the desktop session, the Linux form of the system's shutdown,
// as it reaches the main window:
// - before a logout the session manager asks: WM_QUERYENDSESSION is sent to
//   the main window, which asks its close questions; 0 cancels the logout;
// - when the session ends, and on SIGTERM, SIGHUP or SIGINT (no one to ask),
//   WM_ENDSESSION (wParam TRUE) is posted to the main window, which ends
//   without asking, as at the end of a normal run. While a modal box or a
//   menu is open it waits until that has closed.
// TApplication::Run watches for its main window.
#pragma once

#include <memory>

namespace win {

class TWindow;
struct TSessionEndWatchImpl;

class TSessionEndWatch {
 public:
  // The main window must exist. One watch at a time: it owns the handlers
  // of SIGTERM, SIGHUP and SIGINT (unless SIGINT was ignored when it came)
  // and gives back the previous ones when it goes.
  explicit TSessionEndWatch(TWindow& mainWindow);
  ~TSessionEndWatch();
  TSessionEndWatch(const TSessionEndWatch&) = delete;
  TSessionEndWatch& operator=(const TSessionEndWatch&) = delete;

  // The session manager's question before a logout. Without leave to ask
  // the user nothing is asked and nothing cancelled; a program busy with a
  // modal box or a menu cancels. False: the logout is to be cancelled.
  bool QueryEndSession(bool interactionAllowed);

 private:
  std::unique_ptr<TSessionEndWatchImpl> impl_;
};

}  // namespace win
