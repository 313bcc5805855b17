/*
 * Draws rectangles, text, lines and image blocks for a device context. An operation maps its
 * coordinates through TDcState, paints through a short-lived TPainting or straight into an RGB32
 * image, and then passes the changed rectangle to the virtual Drawn. Mapped coordinates are the
 * surface's logical pixels; at a pixel ratio of 2 each one covers a block of 2 by 2 device pixels.
 * Selecting objects, colours or mapping values only changes the state that later operations read.
 */
#include "platform/api/dc.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "dc_state.h"
#include "device_pixel_draw.h"
#include "line_clip.h"
#include "line_raster.h"
#include "platform/host/encoding.h"
#include "platform/qt/dc_device.h"

namespace win {
namespace {

QColor HostColor(TColor color) { return QColor(color.Red(), color.Green(), color.Blue()); }

// QRect's right() and bottom() are the last pixels inside, TRect's are one past: a QRect at 0 of
// width 10 has right() 9 and becomes right 10.
TRect FromQRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

QString HostText(std::string_view cp932) { return QString::fromStdString(Cp932ToUtf8(cp932)); }

// Opens the device's painter for one operation and closes it again.
class TPainting {
 public:
  // The painter is null when the device cannot be painted on, so callers test the object before
  // they use it. Antialiasing is off to keep hard pixel edges.
  explicit TPainting(TDcDevice& device) : device_(device), painter_(device.BeginPainting()) {
    if (painter_) painter_->setRenderHint(QPainter::Antialiasing, false);
  }
  ~TPainting() {
    if (painter_) device_.EndPainting();
  }
  // A copy would end the same painting twice.
  TPainting(const TPainting&) = delete;
  TPainting& operator=(const TPainting&) = delete;
  QPainter* operator->() const { return painter_; }
  QPainter& operator*() const { return *painter_; }
  explicit operator bool() const { return painter_ != nullptr; }

 private:
  TDcDevice& device_;
  QPainter* painter_;
};

// The bounds are half-open, and 64 bits wide so that a margin cannot overflow: a surface 100 wide
// with margin 8 spans -8 to 108.
TRasterBounds BoundsOf(const QRect& rect, std::int64_t margin = 0) {
  return {rect.left() - margin, rect.top() - margin, rect.right() + 1 + margin,
          rect.bottom() + 1 + margin};
}

// A device's area in the logical pixels the device context draws in.
QRect LogicalArea(const QPaintDevice& device) {
  const qreal ratio = device.devicePixelRatio();
  return QRect(0, 0, qRound(device.width() / ratio), qRound(device.height() / ratio));
}

// The device pixels of a logical rectangle of an image.
QRect DevicePixels(const QImage& image, const QRect& logical) {
  // At scale 2 the logical rectangle at (3, 4) of size 5 by 6 becomes the one at (6, 8) of size 10
  // by 12.
  const int scale = qRound(image.devicePixelRatio());
  return {logical.topLeft() * scale, logical.size() * scale};
}

bool Within(TRasterPoint point, const TRasterBounds& bounds) {
  return point.x >= bounds.left && point.x < bounds.right && point.y >= bounds.top &&
         point.y < bounds.bottom;
}

// Qt strokes a wide line as it is when it stays near the surface; otherwise
// the part that the pen can bring into the surface.
void DrawWideLine(QPainter& painter, TRasterPoint from, TRasterPoint to, int width) {
  // A stroke reaches about half its width from its line, so an end cut off at this margin, 8
  // pixels out for width 3, has its round cap out of sight. Points within the margin also fit an
  // int.
  const TRasterBounds near = BoundsOf(LogicalArea(*painter.device()), 2 * width + 2);
  if (Within(from, near) && Within(to, near)) {
    painter.drawLine(QPoint(int(from.x), int(from.y)), QPoint(int(to.x), int(to.y)));
  } else if (const std::optional<TLineSegment> cut = ClipSegment(from, to, near)) {
    painter.drawLine(QLineF(cut->x0, cut->y0, cut->x1, cut->y1));
  }
}

// The device pixels a line of this pen width may have changed: its box, as
// far as it lies on the surface.
TRect LineBox(TRasterPoint from, TRasterPoint to, int width, const QRect& surface) {
  // The box is clamped in 64 bits before it is narrowed to int. On a surface 100 wide, a line of
  // width 1 from x 10 to 20 gives 9 to 22, and a far end stops at -1 or 101.
  const TRasterBounds reach = BoundsOf(surface, width);
  auto clampX = [&](std::int64_t x) { return int(std::clamp(x, reach.left, reach.right)); };
  auto clampY = [&](std::int64_t y) { return int(std::clamp(y, reach.top, reach.bottom)); };
  return {clampX(std::min(from.x, to.x) - width), clampY(std::min(from.y, to.y) - width),
          clampX(std::max(from.x, to.x) + width + 1), clampY(std::max(from.y, to.y) + width + 1)};
}

// Writes the line's pixels straight into an RGB32 image, each logical pixel
// as its block of scale × scale device pixels. A clip of one rectangle (a
// usual paint region) narrows the bounds; only a clip of several is asked
// pixel by pixel.
void PlotOnePixelLine(QImage& image, const QRegion& clip, TRasterPoint from, TRasterPoint to,
                      QRgb rgb) {
  QRect area = LogicalArea(image);
  // An empty clip means no clipping. It has no rectangles, so it takes the short path as well and
  // leaves the whole area.
  const bool oneRectangle = clip.rectCount() <= 1;
  if (!clip.isEmpty() && oneRectangle) area &= clip.boundingRect();
  if (area.isEmpty()) return;
  // bits() first gives the image pixels of its own if it shares them, so other bitmaps with the
  // same picture stay unchanged.
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const std::int64_t scale = qRound(image.devicePixelRatio());
  // No bounds are checked here; the area given to RasterizeLine has to keep the pixels inside the
  // image.
  auto put = [&](std::int64_t px, std::int64_t py) {
    if (scale == 1) {
      reinterpret_cast<QRgb*>(bits + py * stride)[px] = rgb;
      return;
    }
    // At scale 2 the pixel (3, 5) fills columns 6 and 7 of rows 10 and 11.
    for (std::int64_t row = py * scale; row < (py + 1) * scale; ++row) {
      QRgb* line = reinterpret_cast<QRgb*>(bits + row * stride);
      std::fill(line + px * scale, line + (px + 1) * scale, rgb);
    }
  };
  if (oneRectangle) {
    RasterizeLine(from, to, BoundsOf(area), put);
    return;
  }
  RasterizeLine(from, to, BoundsOf(area), [&](std::int64_t px, std::int64_t py) {
    if (clip.contains(QPoint(static_cast<int>(px), static_cast<int>(py)))) put(px, py);
  });
}

}  // namespace

// The painter lives in painter_, so the caller gets a borrowed pointer, or null when there is no
// image to paint on.
QPainter* TImageDevice::BeginPainting() {
  QImage* image = Image();
  if (!image || image->isNull()) return nullptr;
  painter_.emplace(image);
  if (!clip_.isEmpty()) painter_->setClipRegion(clip_);
  return &*painter_;
}

TDC::TDC(std::unique_ptr<TDcDevice> device)
    : device_(std::move(device)), state_(std::make_unique<TDcState>()) {}

TDC::~TDC() = default;

// Nothing needs showing by default; TClientDC overrides this to bring the changed pixels to the
// screen.
void TDC::Drawn(const TRect&) {}

bool TDC::FillRect(const TRect& rect, const TBrush& brush) {
  if (rect.IsEmpty()) return true;
  TPainting painter(*device_);
  if (!painter) return false;
  // Only what lies on the surface: Qt's rectangles cannot span the int range.
  const QRect target = state_->ToDeviceWithin(rect, LogicalArea(*painter->device()));
  // A rectangle wholly off the surface is a success with nothing drawn, and Drawn is not called.
  if (target.isEmpty()) return true;
  painter->fillRect(target, HostColor(brush.GetColor()));
  Drawn(FromQRect(target));
  return true;
}

// The text comes in code page 932, and the point given is the top left corner of its cell.
bool TDC::TextOut(int x, int y, std::string_view text) {
  const QString hostText = HostText(text);
  const QPoint origin = state_->ToDevice(x, y);
  TPainting painter(*device_);
  if (!painter) return false;
  painter->setRenderHint(QPainter::TextAntialiasing, false);
  painter->setFont(state_->DeviceFont());
  const QFontMetrics metrics = painter->fontMetrics();
  const QRect cell(
      origin, QSize(metrics.horizontalAdvance(hostText), metrics.ascent() + metrics.descent()));
  if (state_->bkMode == OPAQUE) painter->fillRect(cell, HostColor(state_->bkColor));
  painter->setPen(HostColor(state_->textColor));
  // Qt places text by its baseline, so the ascent is added: a cell at y 20 with ascent 12 is drawn
  // at 32.
  painter->drawText(QPoint(origin.x(), origin.y() + metrics.ascent()), hostText);
  Drawn(FromQRect(cell));
  return true;
}

// Measures with the font as it is drawn and divides the scale out again: 30 device pixels at scale
// 0.5 are 60 logical units. The scale's sign is dropped because a mirrored axis still gives a
// positive size.
TSize TDC::GetTextExtent(std::string_view text) const {
  const QFontMetrics metrics(state_->DeviceFont());
  const double width = metrics.horizontalAdvance(HostText(text)) / std::abs(state_->ScaleX());
  const double height = (metrics.ascent() + metrics.descent()) / std::abs(state_->ScaleY());
  return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

// This and the other setters built on std::exchange return the old value, so that a caller can put
// it back.
TColor TDC::SetTextColor(TColor color) { return std::exchange(state_->textColor, color); }
TColor TDC::SetBkColor(TColor color) { return std::exchange(state_->bkColor, color); }
TColor TDC::GetTextColor() const { return state_->textColor; }
TColor TDC::GetBkColor() const { return state_->bkColor; }
int TDC::SetBkMode(int mode) { return std::exchange(state_->bkMode, mode); }

// The font goes through SetFont, which also drops the cached device font; a plain assignment would
// leave the old one in use.
void TDC::SelectObject(const TFont& font) { state_->SetFont(font); }
void TDC::SelectObject(const TPen& pen) { state_->pen = pen; }
void TDC::SelectObject(const TBrush& brush) { state_->brush = brush; }
// Restoring goes back to the defaults, the host's font, a black pen and a white brush, not to the
// object selected before.
void TDC::RestoreFont() { state_->SetFont(std::nullopt); }
void TDC::RestorePen() { state_->pen = TPen(TColor::Black); }
void TDC::RestoreBrush() { state_->brush = TBrush(TColor::White); }

void TDC::RestoreObjects() {
  RestoreFont();
  RestorePen();
  RestoreBrush();
}

TPoint TDC::MoveTo(int x, int y) { return std::exchange(state_->position, TPoint{x, y}); }

TPoint TDC::GetCurrentPosition() const { return state_->position; }

// One-pixel lines are rasterised only where they meet the surface, however
// far their end points lie.
bool TDC::LineTo(int x, int y) {
  const TRasterPoint from = state_->ToDeviceLinePoint(state_->position);
  const TRasterPoint to = state_->ToDeviceLinePoint({x, y});
  // Replaced only after the old position has been mapped as the start. The position moves on even
  // when painting then fails.
  state_->position = {x, y};
  const QColor color = HostColor(state_->pen.GetColor());
  const int width = state_->DevicePenWidth();
  QImage* image = device_->Image();
  QRect surface;
  // The direct path writes whole QRgb values, which only fits this format, and uses no painter, so
  // the device's clip has to be passed along.
  if (width == 1 && image && image->format() == QImage::Format_RGB32) {
    surface = LogicalArea(*image);
    PlotOnePixelLine(*image, device_->Clip(), from, to, color.rgb());
  } else {
    TPainting painter(*device_);
    if (!painter) return false;
    surface = LogicalArea(*painter->device());
    if (width == 1) {
      // The same rasteriser picks the pixels here, so a thin line has the same shape on either
      // path; the painter applies the clip.
      RasterizeLine(from, to, BoundsOf(surface), [&](std::int64_t px, std::int64_t py) {
        painter->fillRect(static_cast<int>(px), static_cast<int>(py), 1, 1, color);
      });
    } else {
      painter->setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      DrawWideLine(*painter, from, to, width);
    }
  }
  Drawn(LineBox(from, to, width, surface));
  return true;
}

bool TDC::BitBlt(int x, int y, int w, int h, const TDC& source, int sourceX, int sourceY,
                 unsigned long rop) {
  QImage* sourceImage = source.device_->Image();
  // Only a plain copy from a source with an image is supported; other raster operations fail
  // before anything is drawn.
  if (rop != SRCCOPY || !sourceImage || sourceImage->isNull()) return false;
  const QRect target = state_->ToDevice(TRect(x, y, x + w, y + h));
  const QRect from = DevicePixels(
      *sourceImage, source.state_->ToDevice(TRect(sourceX, sourceY, sourceX + w, sourceY + h)));
  // A block of another image, at its own size and wholly inside it, is drawn
  // from where it lies; otherwise from a copy, which stands in black for
  // what lies outside the source and lets a surface copy onto itself.
  QImage* targetImage = device_->Image();
  // Sizes are compared in device pixels. A block of 10 by 10 from a source at ratio 1 covers 20 by
  // 20 on a target at ratio 2, so it is not the same size and gets stretched from a copy.
  const bool sameSize = targetImage ? DevicePixels(*targetImage, target).size() == from.size()
                                    : from.size() == target.size();
  const bool inPlace = sourceImage != targetImage && sameSize && sourceImage->rect().contains(from);
  QImage pixels = inPlace ? QImage() : sourceImage->copy(from);
  pixels.setDevicePixelRatio(sourceImage->devicePixelRatio());
  TPainting painter(*device_);
  if (!painter) return false;
  // Source mode replaces the target's pixels instead of blending over them.
  painter->setCompositionMode(QPainter::CompositionMode_Source);
  if (inPlace && sourceImage->devicePixelRatio() == painter->device()->devicePixelRatio()) {
    DrawAtDeviceScale(*painter, target.topLeft(), *sourceImage, from);
  } else if (inPlace) {
    painter->drawImage(target.topLeft(), *sourceImage, from);
  } else {
    painter->drawImage(target, pixels);
  }
  Drawn(FromQRect(target));
  return true;
}

// Sizes are in logical pixels and are 0 without an image. The depth is reported as 32 bits
// whatever NumColors says, and an index not listed gives 0.
int TDC::GetDeviceCaps(int index) const {
  const QImage* image = device_->Image();
  switch (index) {
    case NUMCOLORS:
      return device_->NumColors();
    case HORZRES:
      return image ? LogicalArea(*image).width() : 0;
    case VERTRES:
      return image ? LogicalArea(*image).height() : 0;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return device_->DotsPerInch();
    case BITSPIXEL:
      return 32;
    case PLANES:
      return 1;
    default:
      return 0;
  }
}

// The cached font needs no reset here, as DeviceFont compares the scale at each use.
int TDC::SetMapMode(int mode) { return std::exchange(state_->mapMode, mode); }
int TDC::GetMapMode() const { return state_->mapMode; }
// The extents count only in MM_ANISOTROPIC, while the origins below shift the coordinates in every
// mode.
TSize TDC::SetWindowExt(const TSize& extent) { return std::exchange(state_->windowExt, extent); }
TSize TDC::SetViewportExt(const TSize& extent) {
  return std::exchange(state_->viewportExt, extent);
}
TPoint TDC::SetWindowOrg(const TPoint& origin) { return std::exchange(state_->windowOrg, origin); }
TPoint TDC::SetViewportOrg(const TPoint& origin) {
  return std::exchange(state_->viewportOrg, origin);
}

}  // namespace win
