/*
 * Answers each modal request at once, so a run without a display never waits for a user.
 */
#include "app/preview_modal_seam.h"

#include <iostream>

#include "platform/base/windows_types.h"
#include "platform/host/encoding.h"

int TPreviewModalSeam::MessageBox(win::HWND, std::string_view text, std::string_view caption,
                                  unsigned type) {
  std::cerr << "[" << win::Cp932ToUtf8(caption) << "] " << win::Cp932ToUtf8(text) << '\n';
  // The mask drops icon flags: PasteFlow's MB_YESNOCANCEL with MB_ICONQUESTION still gets No, and
  // pasting goes on unsaved.
  switch (type & win::MB_TYPEMASK) {
    case win::MB_YESNO:
    case win::MB_YESNOCANCEL:
      return win::IDNO;
    default:
      return win::IDOK;
  }
}

std::optional<std::string> TPreviewModalSeam::FileDialog(const win::TFileDialogRequest&) {
  return std::nullopt;
}

bool TPreviewModalSeam::PrintDialog(win::HWND, win::TPrintDialogData&) { return false; }
