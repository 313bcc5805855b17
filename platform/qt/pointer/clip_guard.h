// Keeps a confinement in force and ends it when it must end. While one is in
// force it watches the application's events: mouse events outside the
// rectangle are brought back into it, a modal box or the loss of the focus
// releases it, and the end of a popup menu's grab (which ends ours on X11)
// has it taken again.
#pragma once

#include <QObject>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

#include "platform/base/geometry.h"
#include "xcb_confinement.h"

class QMouseEvent;
class QWidget;

namespace win {

class TClipGuard : public QObject {
  Q_OBJECT

 public:
  // The one guard of the application, made on first use; nullptr before the
  // application exists.
  static TClipGuard* Instance();
  ~TClipGuard() override;

  void Confine(const TRect& rect);
  void Release();
  const std::optional<TRect>& Rect() const { return rect_; }
  bool NativelyConfined() const { return native_ && native_->Confined(); }
  static void SetLostHandler(std::function<void()> handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TClipGuard(QObject* parent);
  void ConfineNatively();
  void ReleaseByLayer();
  bool ClampMouse(QWidget* receiver, const QMouseEvent& event);

  std::optional<TRect> rect_;
  QRect pixels_;
  std::unique_ptr<TXcbConfinement> native_;
};

}  // namespace win
