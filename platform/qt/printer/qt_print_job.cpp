#include "qt_print_job.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "printer_setup.h"

namespace win {
namespace {

// Pages are drawn at 300 dots per inch, whatever the printer offers: an A4
// page image then takes 35 MB, not the half gigabyte of 1200 dpi. Paper
// larger than A2 is drawn at less, so that no page image grows beyond about
// 36 million pixels (144 MB).
constexpr int kPrintDotsPerInch = 300;
constexpr double kMostPagePixels = 36e6;

int PageDotsPerInch(const QPrinter& device) {
  const QSizeF inches = device.pageLayout().fullRect(QPageLayout::Inch).size();
  const double area = inches.width() * inches.height();
  if (area <= 0.0) return kPrintDotsPerInch;
  const int fitting = static_cast<int>(std::sqrt(kMostPagePixels / area));
  return std::clamp(fitting, 72, kPrintDotsPerInch);
}

class TQtPrintJob : public TPrintJob {
 public:
  explicit TQtPrintJob(const TPrintJobRequest& request) : device_(QPrinter::HighResolution) {
    ApplyPrinterSetup(request.setup, device_);
    if (!request.pdfFile.empty()) {
      device_.setOutputFormat(QPrinter::PdfFormat);
      device_.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(request.pdfFile)));
    }
    device_.setResolution(PageDotsPerInch(device_));
    device_.setDocName(QString::fromStdString(request.title));
    device_.setCopyCount(request.setup.Copies);
  }

  TSize PageSize() const override {
    const QRect page = device_.pageRect(QPrinter::DevicePixel).toRect();
    return {page.width(), page.height()};
  }
  int DotsPerInch() const override { return device_.resolution(); }

  bool PutPage(const QImage& page) override {
    if (!painter_.isActive()) {
      if (!painter_.begin(&device_)) return false;
      // A PDF keeps the page's pixels as drawn, not as JPEG.
      painter_.setRenderHint(QPainter::LosslessImageRendering);
    } else if (!device_.newPage()) {
      return false;
    }
    painter_.drawImage(0, 0, page);
    return true;
  }
  bool HasBegun() const override { return painter_.isActive(); }

  bool End(bool abort) override {
    if (!painter_.isActive()) return true;
    if (abort) device_.abort();
    return painter_.end();
  }

 private:
  QPrinter device_;
  QPainter painter_;
};

}  // namespace

std::unique_ptr<TPrintJob> OpenQtPrintJob(const TPrintJobRequest& request) {
  return std::make_unique<TQtPrintJob>(request);
}

}  // namespace win
