#include "platform/api/cursor.h"

#include <QByteArray>
#include <QCursor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <map>
#include <string>

#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"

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

struct TCursorResource {
  QByteArray imageBytes;
  TPoint hotSpot;
};

std::map<std::string, TCursorResource, std::less<>>& RegisteredCursors() {
  static std::map<std::string, TCursorResource, std::less<>> cursors;
  return cursors;
}

// Loaded once each: a drag sets a cursor on every mouse move.
const QCursor& CursorFor(std::string_view name) {
  static const QCursor arrow(Qt::ArrowCursor);
  static std::map<std::string, QCursor, std::less<>> loaded;
  const auto resource = RegisteredCursors().find(name);
  if (resource == RegisteredCursors().end()) return arrow;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  QPixmap picture;
  picture.loadFromData(resource->second.imageBytes);
  picture = AtDeviceScale(picture);
  if (picture.isNull()) return arrow;
  // Qt hands the hot spot to the X server as it is, in the picture's pixels.
  const int scale = DeviceScale();
  const TPoint hot = resource->second.hotSpot;
  return loaded.emplace(std::string(name), QCursor(picture, hot.x * scale, hot.y * scale))
      .first->second;
}

}  // namespace

void RegisterCursorResource(std::string_view name, std::span<const unsigned char> imageBytes,
                            TPoint hotSpot) {
  const QByteArray bytes(reinterpret_cast<const char*>(imageBytes.data()),
                         static_cast<qsizetype>(imageBytes.size()));
  RegisteredCursors().insert_or_assign(std::string(name), TCursorResource{bytes, hotSpot});
}

void SetCursor(HWND window, std::string_view resourceName) {
  if (!WindowFromHwnd(window)) return;
  ToWidget(window)->setCursor(CursorFor(resourceName));
}

void SetArrowCursor(HWND window) { SetCursor(window, IDC_ARROW); }

}  // namespace win
