#include "platform/cursor.h"

#include <QCursor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <map>
#include <string>

#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"
#include "resources/cursor_hotspots.h"

namespace win {
namespace {

// Above scale 1 each pixel of the drawing becomes a block, so that its
// one-pixel outlines stay sharp.
QPixmap AtDeviceScale(QPixmap picture) {
  const int scale = DeviceScale();
  if (scale == 1 || picture.isNull()) return picture;
  QPixmap larger =
      picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  larger.setDevicePixelRatio(scale);
  return larger;
}

// Loaded once each: a drag sets a cursor on every mouse move.
const QCursor& CursorFor(std::string_view name) {
  static const QCursor arrow(Qt::ArrowCursor);
  static std::map<std::string, QCursor, std::less<>> loaded;
  const resources::TCursorResource* resource = resources::FindDragCursor(name);
  if (!resource) return arrow;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const QString path = QStringLiteral(":/cursors/") +
                       QString::fromUtf8(resource->file.data(), resource->file.size());
  const QPixmap picture = AtDeviceScale(QPixmap(path));
  if (picture.isNull()) return arrow;
  // Qt hands the hot spot to the X server as it is, in the picture's pixels.
  const int scale = DeviceScale();
  return loaded
      .emplace(std::string(name), QCursor(picture, resource->hotX * scale, resource->hotY * scale))
      .first->second;
}

}  // namespace

void SetCursor(HWND window, std::string_view resourceName) {
  if (!WindowFromHwnd(window)) return;
  ToWidget(window)->setCursor(CursorFor(resourceName));
}

void SetArrowCursor(HWND window) { SetCursor(window, IDC_ARROW); }

}  // namespace win
