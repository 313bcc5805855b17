// The printout of the graph: the main window's client area stretched onto
// the page in the print-image layout.
#pragma once

#include <string_view>

#include "platform/api/printout.h"

class TNoksWin;

class TWindowPrintout : public win::TPrintout {
 public:
  TWindowPrintout(std::string_view title, TNoksWin* window)
      : win::TPrintout(title), window(window) {}
  ~TWindowPrintout() override = default;

  // No page range to offer: the graph is one page.
  void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
  void PrintPage(int page, win::TRect& rect, unsigned flags) override;

 private:
  TNoksWin* window;  // not owned
};
