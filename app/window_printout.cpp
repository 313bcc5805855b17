#include "app/window_printout.h"

#include "app/noks_win.h"
#include "core/numbers.h"
#include "platform/api/print_dc.h"

namespace {

// 1.02 times the client area fills the page, so that a strip of about 2 %
// stays blank at the right and at the bottom.
constexpr double kPageStretch = 1.02;

}  // namespace

void TWindowPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  minPage = 0;
  maxPage = 0;
  selFromPage = 0;
  selToPage = 0;
}

// Paint reads the screen window's client rectangle for its layout, so the
// logical coordinates are the screen's and the mapping does the stretching.
void TWindowPrintout::PrintPage(int, win::TRect&, unsigned) {
  const bool shownView = window->printImage;
  win::TRect client = window->GetClientRect();
  const win::TSize windowExtent{TruncToInt(client.Width() * kPageStretch),
                                TruncToInt(client.Height() * kPageStretch)};
  const int previousMode = dc->SetMapMode(win::MM_ANISOTROPIC);
  const win::TSize previousViewport = dc->SetViewportExt(pageSize);
  const win::TSize previousWindow = dc->SetWindowExt(windowExtent);
  window->printImage = true;
  window->Paint(*dc, false, client);
  window->printImage = shownView;
  dc->SetWindowExt(previousWindow);
  dc->SetViewportExt(previousViewport);
  dc->SetMapMode(previousMode);
}
