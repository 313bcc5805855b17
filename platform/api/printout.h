// What a program prints: TPrinter::Print asks it for its pages and lets it
// draw each on the printer's device context.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/geometry.h"

namespace win {

class TPrintDC;

class TPrintout {
 public:
  // The title (CP932) names the print job, the printing dialog and the
  // print error message.
  explicit TPrintout(std::string_view title) : title(title) {}
  virtual ~TPrintout() = default;
  TPrintout(const TPrintout&) = delete;
  TPrintout& operator=(const TPrintout&) = delete;

  // The device context and its page size (the printable area in device
  // pixels), given before printing starts.
  virtual void SetPrintParams(TPrintDC* printDc, TSize printPageSize);
  // The page range the print dialog offers, and a selection range; 0 for
  // minPage: no page range at all.
  virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
  virtual void BeginPrinting() {}
  virtual void BeginDocument(int /*startPage*/, int /*endPage*/, unsigned /*flags*/) {}
  virtual bool HasPage(int pageNumber) { return pageNumber == 1; }
  virtual void PrintPage(int /*page*/, TRect& /*rect*/, unsigned /*flags*/) {}
  virtual void EndDocument() {}
  virtual void EndPrinting() {}

  const std::string& GetTitle() const { return title; }
  bool WantBanding() const { return banding; }
  bool WantForceAllBands() const { return forceAllBands; }
  TPrintDC* GetPrintDC() const { return dc; }
  TSize GetPageSize() const { return pageSize; }

 protected:
  std::string title;
  bool banding = false;
  bool forceAllBands = true;
  TPrintDC* dc = nullptr;
  TSize pageSize;
};

}  // namespace win
