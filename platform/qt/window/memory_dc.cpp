#include "platform/api/dc.h"
#include "platform/qt/bitmap_data.h"
#include "platform/qt/dc_device.h"

namespace win {
namespace {

// Without a selected bitmap a memory device context holds a 1 × 1 one; with
// a bitmap that failed to load it draws nothing.
QImage* PlaceholderImage() {
  static QImage image = [] {
    QImage placeholder(1, 1, QImage::Format_RGB32);
    placeholder.fill(Qt::black);
    return placeholder;
  }();
  return &image;
}

}  // namespace

TMemoryDC::TMemoryDC()
    : TDC(std::make_unique<TImageDevice>([this]() -> QImage* {
        if (!bitmap_) return PlaceholderImage();
        return bitmap_->IsValid() ? &bitmap_->Data().image : nullptr;
      })) {}

TMemoryDC::TMemoryDC(const TDC&) : TMemoryDC() {}

TMemoryDC::~TMemoryDC() = default;

void TMemoryDC::SelectObject(const TBitmap& bitmap) { bitmap_ = bitmap; }

void TMemoryDC::RestoreBitmap() { bitmap_.reset(); }

}  // namespace win
