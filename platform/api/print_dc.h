// The printer's device context: it draws a page into a white image of the
// printable area at the job's resolution (300 dpi, less for large paper),
// which the printer puts on the
// paper when the page is done. Drawing is thus the same as on the screen,
// pixel for pixel, only scaled by the mapping mode.
#pragma once

#include "platform/api/dc.h"

namespace win {

class TPrintDC : public TDC {
 public:
  TPrintDC(TSize pageSize, int dotsPerInch);
  ~TPrintDC() override;

  // False when the page image could not be had (out of memory).
  bool IsValid() const;
  TSize GetPageSize() const { return pageSize_; }
  // Whitens the page for the next one.
  void ClearPage();

 private:
  TSize pageSize_;
};

}  // namespace win
