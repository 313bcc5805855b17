// A top-level window with caption, frame and, once a menu is assigned, a
// menu bar strip above its client area. As the main window it answers the
// end of the desktop session (session_end.h): WM_QUERYENDSESSION asks
// CanClose() (0: the session must not end), WM_ENDSESSION with wParam TRUE
// ends the window without asking.
#pragma once

#include <string>
#include <string_view>

#include "platform/api/window.h"

namespace win {

class TFrameWindow : public TWindow {
 public:
  explicit TFrameWindow(TWindow* parent, std::string_view caption = {});

  // Reserves the menu bar strip; the menu itself is built from the resource
  // of that name by the menu code, which puts its bar into the strip.
  void AssignMenu(std::string_view menuName);
  const std::string& GetMenuName() const { return menuName_; }

  const char* GetClassName() const override { return "TFrameWindow"; }
  int MenuBarHeight() const override;

  static const TResponseTable responseTable;

 protected:
  const TResponseTable& GetResponseTable() const override { return responseTable; }
  LRESULT DefaultProcessing(const TMessage& message) override;

 private:
  std::string menuName_;
};

}  // namespace win
