// Device contexts: TDC draws on a window's client surface, a bitmap or (later)
// a printer page. A new device context has a black one-pixel pen, a white
// brush, black text on a white opaque background and MM_TEXT mapping.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/api/gdi_objects.h"
#include "platform/base/geometry.h"
#include "platform/base/hwnd.h"

namespace win {

class TDcDevice;
class TWindow;
struct TDcState;

class TDC {
 public:
  virtual ~TDC();
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  // Fills left..right-1, top..bottom-1.
  bool FillRect(const TRect& rect, const TBrush& brush);
  bool FillRect(const TRect& rect, TColor color) { return FillRect(rect, TBrush(color)); }
  // (x, y) is the top left of the text's cell. Text is CP932.
  bool TextOut(int x, int y, std::string_view text);
  bool TextOut(const TPoint& point, std::string_view text) {
    return TextOut(point.x, point.y, text);
  }
  // Width and cell height of the text in the selected font, in logical units.
  TSize GetTextExtent(std::string_view text) const;

  TColor SetTextColor(TColor color);
  TColor SetBkColor(TColor color);
  TColor GetTextColor() const;
  TColor GetBkColor() const;
  int SetBkMode(int mode);

  void SelectObject(const TFont& font);
  void SelectObject(const TPen& pen);
  void SelectObject(const TBrush& brush);
  void RestoreFont();
  void RestorePen();
  void RestoreBrush();
  void RestoreObjects();

  // Lines paint their start point and not their end point.
  TPoint MoveTo(int x, int y);
  TPoint MoveTo(const TPoint& point) { return MoveTo(point.x, point.y); }
  bool LineTo(int x, int y);
  bool LineTo(const TPoint& point) { return LineTo(point.x, point.y); }
  TPoint GetCurrentPosition() const;

  // Copies a w × h block of the source's selected bitmap (SRCCOPY only).
  bool BitBlt(int x, int y, int w, int h, const TDC& source, int sourceX, int sourceY,
              unsigned long rop = SRCCOPY);

  int GetDeviceCaps(int index) const;

  int SetMapMode(int mode);
  int GetMapMode() const;
  TSize SetWindowExt(const TSize& extent);
  TSize SetViewportExt(const TSize& extent);
  TPoint SetWindowOrg(const TPoint& origin);
  TPoint SetViewportOrg(const TPoint& origin);

  TDcDevice& Device() const { return *device_; }

 protected:
  explicit TDC(std::unique_ptr<TDcDevice> device);
  // Called after each drawing operation with the device rectangle it touched.
  virtual void Drawn(const TRect& deviceRect);

 private:
  std::unique_ptr<TDcDevice> device_;
  std::unique_ptr<TDcState> state_;
};

// Draws on a window's client surface at once and shows the result, without
// calling Paint.
class TClientDC : public TDC {
 public:
  explicit TClientDC(HWND window);
  explicit TClientDC(const TWindow& window);
  ~TClientDC() override;

 protected:
  void Drawn(const TRect& deviceRect) override;

 private:
  HWND window_;
};

// A device context compatible with the screen that draws on the bitmap
// selected into it, and is the source of BitBlt.
class TMemoryDC : public TDC {
 public:
  TMemoryDC();
  explicit TMemoryDC(const TDC& compatible);
  ~TMemoryDC() override;

  void SelectObject(const TBitmap& bitmap);
  using TDC::SelectObject;
  void RestoreBitmap();
  // The selected bitmap, if any.
  const TBitmap* GetBitmap() const { return bitmap_ ? &*bitmap_ : nullptr; }

 private:
  std::optional<TBitmap> bitmap_;
};

}  // namespace win
