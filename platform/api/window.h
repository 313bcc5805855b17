// A window of the program. The program creates a window object with new;
// its parent (or, for the main window, the application) owns and deletes it.
// Create() makes the real window and then calls SetupWindow(). Messages reach
// the class's response table; what no table handles goes to
// DefaultProcessing().
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/messages.h"
#include "platform/api/response_table.h"
#include "platform/base/geometry.h"
#include "platform/base/hwnd.h"
#include "platform/base/windows_types.h"

namespace win {

class TDC;
struct TWindowImpl;

inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

class TWindow {
 public:
  // What the real window is created with: style (WS_*), outer position and
  // size. A child window (WS_CHILD) is placed in its parent's client area.
  struct TAttributes {
    unsigned long style = WS_CHILD | WS_VISIBLE;
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    int w = CW_USEDEFAULT;
    int h = CW_USEDEFAULT;
  };

  // The caption is CP932.
  explicit TWindow(TWindow* parent, std::string_view caption = {});
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  TAttributes Attr;

  bool Create();
  void Show(int command);
  // Asks CanClose(); when it agrees, the real window goes away (the main
  // window's end also ends the application's message loop with retVal).
  void CloseWindow(int retVal = 0);
  void Destroy(int retVal = 0);

  HWND GetHandle() const;
  TWindow* GetParent() const { return parent_; }
  bool IsWindow() const { return GetHandle() != nullptr; }
  bool IsIconic() const;
  bool IsTopLevel() const;

  // Gives the window the keyboard focus (a top-level window is activated).
  void SetFocus();
  bool HasFocus() const;
  // False while the window is disabled, also while a modal window of the
  // program other than itself takes all input.
  bool IsWindowEnabled() const;

  void SetCaption(std::string_view caption);
  const std::string& GetCaption() const { return caption_; }

  TRect GetClientRect() const;
  // Screen coordinates of the outer frame.
  TRect GetWindowRect() const;
  // x, y and w, h are the outer top left and outer size. Without
  // SWP_NOZORDER an insertAfter of nullptr (the top) raises the window; other
  // places in the z-order are not kept.
  bool SetWindowPos(HWND insertAfter, int x, int y, int w, int h, unsigned flags);

  void Invalidate(bool erase = true);
  void InvalidateRect(const TRect& rect, bool erase = true);
  // Runs a pending Paint now.
  void UpdateWindow();
  // Shows what has been drawn on the client surface so far; called before a
  // modal box opens, Paint included.
  void FlushPaint();

  // Client coordinates to screen coordinates and back, as the pixels lie on
  // the screen.
  void ClientToScreen(TPoint& point) const;
  void ScreenToClient(TPoint& point) const;

  // WM_TIMER with wParam = id every ms milliseconds; the same id restarts.
  bool SetTimer(unsigned id, unsigned ms);
  bool KillTimer(unsigned id);

  bool PostMessage(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT SendMessage(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);
  // The dispatch every message of this window goes through.
  LRESULT HandleMessage(const TMessage& message);

  virtual const char* GetClassName() const { return "TWindow"; }
  // Height of the menu bar strip above the client area.
  virtual int MenuBarHeight() const { return 0; }

  static const TResponseTable responseTable;

 protected:
  virtual void SetupWindow();
  // Called while the real window still exists, before it goes away.
  virtual void CleanupWindow();
  virtual bool CanClose();
  // rect is the region to draw, already validated; erase tells whether it
  // was filled with the background first.
  virtual void Paint(TDC& dc, bool erase, TRect& rect);
  virtual const TResponseTable& GetResponseTable() const { return responseTable; }
  // Messages no response table handled. WM_CLOSE closes the window.
  virtual LRESULT DefaultProcessing(const TMessage& message);

 private:
  friend struct TWindowImpl;
  void AddChild(TWindow* child);
  void RemoveChild(TWindow* child);

  TWindow* parent_;
  std::string caption_;
  std::vector<TWindow*> children_;
  std::unique_ptr<TWindowImpl> impl_;
};

// FlushPaint() for every window: what each has drawn so far goes on the
// screen. Runs before every modal box.
void FlushAllWindows();

}  // namespace win
