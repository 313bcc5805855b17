/*
 * Shows a message in a dialog sized to its text. The constructor strips leading spaces from the
 * message; SetupWindow then measures it as one line, has JouhouDialogSize turn that extent into an
 * outer size, centres the dialog on the screen and lays out the controls. The caption and message
 * are set after that.
 */
#include "dialogs/information_dialog.h"

#include <algorithm>

#include "dialog_texts.h"
#include "platform/api/dc.h"
#include "platform/api/gdi_objects.h"
#include "platform/api/message_beep.h"
#include "platform/api/system_metrics.h"
#include "platform/base/windows_types.h"
#include "resource_texts.h"
#include "resources/control_ids.h"
#include "resources/small_dialog_templates.h"

namespace {

constexpr std::string_view kIdeographicSpace = "\x81\x40";  // U+3000 in CP932

// Pixel layout of the sized dialog.
constexpr int kLineWidth = 270;
constexpr int kWideWidth = 352;
constexpr int kMarginWidth = 82;
constexpr int kMinimumWidth = 220;
constexpr int kButtonBottomMargin = 10;
constexpr int kMessageX = 62, kMessageY = 22, kMessageLines = 4;
constexpr int kIconX = 10, kIconY = 10, kIconSide = 32;
constexpr int kMeasureFontHeight = 12;

// Drops at most one ideographic space and then one ASCII space, in that order; an ideographic
// space behind an ASCII one stays.
std::string WithoutLeadingSpaces(std::string_view text) {
  if (text.starts_with(kIdeographicSpace)) text.remove_prefix(kIdeographicSpace.size());
  if (text.starts_with(' ')) text.remove_prefix(1);
  return std::string(text);
}

}  // namespace

// With cy 12 and a template height of 100, cx 600 wraps: width 352, height 2 * 12 + 100 = 124. A
// cx of 100 gives 182, raised to 220, and the height stays 100.
TJouhouSize JouhouDialogSize(int cx, int cy, int templateHeight) {
  const bool wraps = cx >= kLineWidth;
  const int width = std::max(wraps ? kWideWidth : cx + kMarginWidth, kMinimumWidth);
  return {width, (cx / kLineWidth) * cy + templateHeight, wraps};
}

TJouhouDialog::TJouhouDialog(win::TWindow* parent, std::string_view caption,
                             std::string_view message)
    : TDialog(parent, InformationDialogTemplate()),
      messageText(std::make_unique<win::TStatic>(this, ctl::information::kMessage)),
      icon(std::make_unique<win::TStatic>(this, ctl::information::kIcon)),
      okButton(std::make_unique<win::TButton>(this, win::IDOK)),
      caption(caption),
      message(WithoutLeadingSpaces(message)) {}

TJouhouDialog::~TJouhouDialog() = default;

void TJouhouDialog::SetupWindow() {
  TDialog::SetupWindow();
  win::TClientDC dc(messageText->GetHandle());
  const win::TFont font(resource_texts::kDialogFont, kMeasureFontHeight, 0, 0, 0, win::FW_NORMAL);
  dc.SelectObject(font);
  const win::TSize extent = dc.GetTextExtent(message);
  // The font is declared after dc and so destroyed first; it must be deselected by then.
  dc.RestoreFont();

  const TJouhouSize size = JouhouDialogSize(extent.cx, extent.cy, GetWindowRect().Height());
  // Indented only after measuring, so the size follows from the bare text.
  if (size.wraps) message.insert(0, kIdeographicSpace);
  const win::HWND screenOf = GetHandle();
  const int x = (win::GetSystemMetrics(win::SM_CXSCREEN, screenOf) - size.width) / 2;
  const int y = (win::GetSystemMetrics(win::SM_CYSCREEN, screenOf) - size.height) / 2;
  SetWindowPos(
      nullptr, x, y, size.width, size.height,
      win::SWP_NOZORDER | win::SWP_NOACTIVATE | win::SWP_NOREDRAW | win::SWP_NOOWNERZORDER);
  // Has to follow SetWindowPos, because the button is placed from the resized client area.
  PlaceControls(extent.cy);

  SetCaption(caption);
  messageText->SetText(message);
  win::MessageBeep(win::MB_ICONASTERISK);
}

// The OK button centred at the bottom, the message beside the icon.
void TJouhouDialog::PlaceControls(int cy) {
  const win::TRect client = GetClientRect();
  const win::TRect button = okButton->GetWindowRect();
  okButton->MoveWindow((client.Width() - button.Width()) / 2,
                       client.Height() - kButtonBottomMargin - button.Height(), button.Width(),
                       button.Height());
  // The height is four measured lines whether or not the message wraps.
  messageText->MoveWindow(kMessageX, kMessageY, kLineWidth, kMessageLines * cy);
  icon->MoveWindow(kIconX, kIconY, kIconSide, kIconSide);
}
