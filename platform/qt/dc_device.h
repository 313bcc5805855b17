// What a device context draws on. Image devices (a window's client surface, a
// bitmap, a printer's page image) open a painter per drawing operation, so
// several device contexts can share one surface.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <functional>
#include <optional>

namespace win {

class TDcDevice {
 public:
  virtual ~TDcDevice() = default;
  // The pixels of an image device, or nullptr; one-pixel lines are written
  // straight into them.
  virtual QImage* Image() = 0;
  // A painter for one drawing operation, or nullptr when the device is gone.
  virtual QPainter* BeginPainting() = 0;
  virtual void EndPainting() = 0;
  // Where drawing may go, in device pixels; empty: the whole device.
  virtual QRegion Clip() const { return {}; }
  // GetDeviceCaps(NUMCOLORS): −1 for a true-colour screen.
  virtual int NumColors() const { return -1; }
  virtual int DotsPerInch() const { return 96; }
};

class TImageDevice : public TDcDevice {
 public:
  // The getter is asked every time, so that the image may be resized or go away.
  TImageDevice(std::function<QImage*()> image, QRegion clip = {})
      : image_(std::move(image)), clip_(std::move(clip)) {}
  QImage* Image() override { return image_(); }
  QPainter* BeginPainting() override;
  void EndPainting() override { painter_.reset(); }
  QRegion Clip() const override { return clip_; }

 private:
  std::function<QImage*()> image_;
  QRegion clip_;
  std::optional<QPainter> painter_;
};

}  // namespace win
