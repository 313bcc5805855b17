// Confinement by the X server: an active pointer grab whose confine-to
// window is an InputOnly child of the program window covering the rectangle.
// Pointer events keep reaching the program's windows as before (the grab
// reports them to their owners).
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace win {

class TXcbConfinement {
 public:
  // nullptr when the application does not run on X11.
  static std::unique_ptr<TXcbConfinement> ForApplication();
  explicit TXcbConfinement(xcb_connection_t* connection) : connection_(connection) {}
  TXcbConfinement(const TXcbConfinement&) = delete;
  TXcbConfinement& operator=(const TXcbConfinement&) = delete;

  // pixels in screen coordinates; false when the server refused the grab
  // (another client holds one, or the window is not shown).
  bool Confine(QWidget* window, const QRect& pixels);
  void Release();
  bool Confined() const { return grabbed_; }

 private:
  // area in the window's coordinates.
  void CreateBox(std::uint32_t parent, const QRect& area);
  bool Grab(std::uint32_t window);
  void DestroyBox();

  xcb_connection_t* connection_;
  QPointer<QWidget> window_;
  std::uint32_t box_ = 0;
  bool grabbed_ = false;
};

}  // namespace win
