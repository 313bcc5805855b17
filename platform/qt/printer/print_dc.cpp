/*
 * Gives a print device context a memory image to draw on: TPrintDC hands a TPageDevice to TDC and
 * reaches the image again through Device().
 */
#include "platform/api/print_dc.h"

#include "platform/qt/dc_device.h"

namespace win {
namespace {

// The page image, owned by the device, at the printer's resolution.
class TPageDevice : public TImageDevice {
 public:
  TPageDevice(TSize size, int dotsPerInch)
      : TImageDevice([this] { return &page_; }),
        page_(size.cx, size.cy, QImage::Format_RGB32),
        dotsPerInch_(dotsPerInch) {
    // A new QImage has uninitialised pixels, hence the white fill; it is null when the size is
    // empty or allocation fails, which IsValid reports.
    if (!page_.isNull()) page_.fill(Qt::white);
  }
  int DotsPerInch() const override { return dotsPerInch_; }

 private:
  QImage page_;
  int dotsPerInch_;
};

}  // namespace

TPrintDC::TPrintDC(TSize pageSize, int dotsPerInch)
    : TDC(std::make_unique<TPageDevice>(pageSize, dotsPerInch)), pageSize_(pageSize) {}

TPrintDC::~TPrintDC() = default;

bool TPrintDC::IsValid() const {
  const QImage* page = Device().Image();
  return page && !page->isNull();
}

void TPrintDC::ClearPage() {
  if (IsValid()) Device().Image()->fill(Qt::white);
}

}  // namespace win
