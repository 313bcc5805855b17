#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <string>

#include "platform/api/gdi_objects.h"
#include "platform/qt/bitmap_data.h"
#include "platform/qt/window_host.h"

namespace win {
namespace {

QHash<QString, QByteArray>& RegisteredBitmaps() {
  static QHash<QString, QByteArray> bitmaps;
  return bitmaps;
}

QString KeyOf(int id) { return QString::number(id); }
QString KeyOf(std::string_view name) {
  return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// Pictures as decoded, by key. A bitmap shares the decoded pixels until it is
// drawn into, when Qt gives it a copy of its own.
QHash<QString, QImage>& DecodedBitmaps() {
  static QHash<QString, QImage> bitmaps;
  return bitmaps;
}

// A picture keeps its logical size. Above scale 1 its device pixels come
// from the artwork's larger render where there is one, otherwise from its
// own pixels smoothly enlarged.
QImage AtDeviceScale(QImage image, int renderScale) {
  const int scale = DeviceScale();
  if (scale != renderScale) {
    image = image.scaled(image.size() / renderScale * scale, Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
  }
  image.setDevicePixelRatio(scale);
  return image;
}

constexpr int kLargerRenderScale = 2;

QImage DecodeBitmap(const QString& key) {
  QImage image;
  int renderScale = 1;
  if (auto found = RegisteredBitmaps().constFind(key); found != RegisteredBitmaps().constEnd()) {
    image.loadFromData(*found);
  } else if (DeviceScale() > 1 && image.load(QStringLiteral(":/bitmaps/%1@2x.png").arg(key))) {
    renderScale = kLargerRenderScale;
  } else {
    image.load(QStringLiteral(":/bitmaps/%1.png").arg(key));
  }
  return image.isNull() ? image
                        : AtDeviceScale(image.convertToFormat(QImage::Format_RGB32), renderScale);
}

QImage LoadBitmap(const QString& key) {
  auto found = DecodedBitmaps().constFind(key);
  // A failed decode is stored too, as a null image, so the key is not tried again until Register
  // removes it.
  if (found == DecodedBitmaps().constEnd()) found = DecodedBitmaps().insert(key, DecodeBitmap(key));
  return *found;
}

void Register(const QString& key, std::span<const unsigned char> imageBytes) {
  // The bytes are copied, so the caller's buffer need not outlive the call.
  RegisteredBitmaps().insert(key, QByteArray(reinterpret_cast<const char*>(imageBytes.data()),
                                             qsizetype(imageBytes.size())));
  // Without this, the next load would still return the picture decoded from the earlier bytes.
  // Bitmaps already made keep theirs.
  DecodedBitmaps().remove(key);
}

std::shared_ptr<TBitmapData> MakeData(QImage image) {
  auto data = std::make_shared<TBitmapData>();
  data->image = std::move(image);
  return data;
}

}  // namespace

void RegisterBitmapResource(int id, std::span<const unsigned char> imageBytes) {
  Register(KeyOf(id), imageBytes);
}

void RegisterBitmapResource(std::string_view name, std::span<const unsigned char> imageBytes) {
  Register(KeyOf(name), imageBytes);
}

TBitmap::TBitmap(int resourceId) : data_(MakeData(LoadBitmap(KeyOf(resourceId)))) {}

TBitmap::TBitmap(std::string_view resourceName)
    : data_(MakeData(LoadBitmap(KeyOf(resourceName)))) {}

// A new compatible bitmap is black, as on Windows, and at the device scale,
// as the screen it is compatible with.
TBitmap::TBitmap(int width, int height)
    : data_(MakeData(QImage(QSize(width, height) * DeviceScale(), QImage::Format_RGB32))) {
  data_->image.setDevicePixelRatio(DeviceScale());
  data_->image.fill(Qt::black);
}

TBitmap::~TBitmap() = default;
TBitmap::TBitmap(const TBitmap&) = default;
TBitmap& TBitmap::operator=(const TBitmap&) = default;

bool TBitmap::IsValid() const { return !data_->image.isNull(); }
int TBitmap::Width() const { return data_->image.deviceIndependentSize().toSize().width(); }
int TBitmap::Height() const { return data_->image.deviceIndependentSize().toSize().height(); }

}  // namespace win
