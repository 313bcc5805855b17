/*
 * Builds a dialog from a template and runs it, in a nested event loop when Execute is used. The
 * constructor works out style and size from the template; SetupWindow then makes the controls,
 * binds the control objects and centres the window. By default OK, Cancel and WM_CLOSE all reach
 * CloseWindow, which asks CanClose before it calls EndDialog. TDialogImpl holds what these steps
 * share: while its loop is set, EndDialog only hides the window and stops the loop, and Execute
 * destroys the window afterwards.
 */
#include "platform/api/dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <algorithm>

#include "caption_only_frame.h"
#include "control_impl.h"
#include "control_widgets.h"
#include "default_button.h"
#include "dialog_impl.h"
#include "dialog_keys.h"
#include "platform/api/dc.h"
#include "platform/api/system_metrics.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/modal/key_repeat_guard.h"
#include "platform/qt/window/font_mapping.h"
#include "platform/qt/window/window_impl.h"

namespace win {
namespace {

// A parent without a window cannot own the dialog.
TWindow* OwnerOf(TWindow* parent) { return parent && parent->IsWindow() ? parent : nullptr; }

unsigned long DialogStyle(const TDialogTemplate& dialog) {
  return WS_POPUP | WS_CAPTION | (dialog.style & kSystemMenu ? WS_SYSMENU : 0);
}

// CustomizeWindowHint turns off Qt's default title-bar buttons, so the dialog gets just the ones
// its template's style asks for.
Qt::WindowFlags DialogFlags(const TDialogTemplate& dialog) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (dialog.style & kSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (dialog.style & kContextHelp) flags |= Qt::WindowContextHelpButtonHint;
  return flags;
}

// The first default push button in template order wins; a template without one falls back to IDOK.
int DefaultButtonId(const TDialogTemplate& dialog) {
  for (const TControlTemplate& control : dialog.controls) {
    if (control.kind == TControlKind::DefaultPushButton) return control.id;
  }
  return IDOK;
}

// Uses the same height as MeasureDialogBaseUnits, so the text keeps its proportion to rectangles
// computed from the base units.
QFont DialogFont(const TDialogTemplate& dialog) {
  return HostFont(TFont(dialog.fontFace, DialogFontHeight(dialog.fontPoints)), 1.0);
}

// Centred in the area, and kept in it.
TPoint CentredPosition(const TRect& outer, const TRect& area) {
  const int x = area.left + (area.Width() - outer.Width()) / 2;
  const int y = area.top + (area.Height() - outer.Height()) / 2;
  // A dialog larger than the area sticks to its left and top edges: 1000 wide in an area from 0 to
  // 800 gives x = −100, clamped to 0. The inner max keeps the upper bound from dropping below the
  // lower one, which std::clamp does not allow.
  return {std::clamp(x, area.left, std::max(area.left, area.right - outer.Width())),
          std::clamp(y, area.top, std::max(area.top, area.bottom - outer.Height()))};
}

// As a dialog starts: the first tab stop takes the focus, an edit with its
// text selected.
void FocusFirstTabStop(const TDialogImpl& dialog) {
  for (const TControlTemplate& control : dialog.dialogTemplate->controls) {
    QWidget* item = dialog.Item(control.id);
    if (item && (control.style & kTabStop) && item->isEnabled() && !item->isHidden()) {
      item->setFocus(Qt::TabFocusReason);
      if (auto* edit = qobject_cast<QLineEdit*>(item)) edit->selectAll();
      return;
    }
  }
}

void MakeControls(TDialog& dialog, QWidget& window) {
  TDialogImpl& impl = dialog.DialogImpl();
  impl.items.clear();
  for (const TControlTemplate& control : impl.dialogTemplate->controls) {
    QWidget* item = MakeControlWidget(dialog, control, &window);
    // Controls with the id −1 get a widget but no entry, so they cannot be looked up by id. If two
    // controls share an id, the later one takes the entry.
    if (item && control.id != -1) impl.items[control.id] = item;
  }
}

// The templates' centred style: the dialog is centred in the work area of
// the screen that holds its owner, not over the owner.
void CentreInWorkArea(TDialog& dialog) {
  const TWindow* owner = dialog.GetParent();
  const TRect area = WorkAreaOf(owner ? owner->GetHandle() : nullptr);
  const TPoint position = CentredPosition(dialog.GetWindowRect(), area);
  dialog.SetWindowPos(nullptr, position.x, position.y, 0, 0,
                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

const TResponseTable TDialog::responseTable{
    &TWindow::responseTable,
    {OnCommand(IDOK, &TDialog::CmOk), OnCommand(IDCANCEL, &TDialog::CmCancel)}};

TDialog::TDialog(TWindow* parent, std::string_view templateName)
    : TDialog(parent, FindDialogTemplate(templateName)) {}

TDialog::TDialog(TWindow* parent, const TDialogTemplate& dialogTemplate)
    : TDialog(parent, &dialogTemplate) {}

// The template is kept by address, so it must outlive the dialog. A null one, as from an
// unregistered name, still gives an object, but no lasting window: SetupWindow destroys it and
// Execute returns −1.
TDialog::TDialog(TWindow* parent, const TDialogTemplate* dialogTemplate)
    : TWindow(OwnerOf(parent), dialogTemplate ? dialogTemplate->caption : std::string_view()),
      dialogImpl_(std::make_unique<TDialogImpl>()) {
  dialogImpl_->dialogTemplate = dialogTemplate;
  if (!dialogTemplate) return;
  dialogImpl_->units = MeasureDialogBaseUnits(dialogTemplate->fontFace, dialogTemplate->fontPoints);
  dialogImpl_->defaultId = DefaultButtonId(*dialogTemplate);
  Attr.style = DialogStyle(*dialogTemplate);
  const TSize client = DialogClientSize(*dialogTemplate, dialogImpl_->units);
  const QSize frame = NonClientSize(*this);
  // The template sizes the client area, while Attr.w and Attr.h are the outer size: a client width
  // of 300 with 6 pixels of frame gives 306.
  Attr.w = client.cx + frame.width();
  Attr.h = client.cy + frame.height();
}

// Control objects that outlive the dialog stay unbound.
TDialog::~TDialog() {
  for (TControl* control : dialogImpl_->controls) control->Impl().dialog = nullptr;
}

const TDialogTemplate* TDialog::GetTemplate() const { return dialogImpl_->dialogTemplate; }

TDialogBaseUnits TDialog::GetBaseUnits() const { return dialogImpl_->units; }

HWND TDialog::GetDlgItem(int id) const { return ToHwnd(dialogImpl_->Item(id)); }

// Works before the window exists too: the id is stored, and SetupWindow draws the button later.
void TDialog::SetDefaultId(int id) {
  dialogImpl_->defaultId = id;
  if (const QWidget* widget = ToWidget(GetHandle())) ShowDefaultButton(*dialogImpl_, *widget);
}

int TDialog::GetDefaultId() const { return dialogImpl_->defaultId; }

void TDialog::SetupWindow() {
  if (!dialogImpl_->dialogTemplate) {
    Destroy();
    return;
  }
  QWidget* widget = ToWidget(GetHandle());
  const TDialogTemplate& dialog = *dialogImpl_->dialogTemplate;
  // Comes before the rest because setWindowFlags hides the widget and may remake its native
  // window.
  widget->setWindowFlags(DialogFlags(dialog));
  if (!(dialog.style & kSystemMenu)) AskForCaptionOnlyFrame(*widget);
  widget->setFont(DialogFont(dialog));
  // Owned by the widget, so the filter goes with the window and a window made anew gets its own.
  widget->installEventFilter(new TDialogKeys(*this, widget));
  // The controls must exist before the default button is drawn and the control objects are bound.
  MakeControls(*this, *widget);
  FollowFocusWithDefaultButton(*dialogImpl_, *widget);
  ShowDefaultButton(*dialogImpl_, *widget);
  dialogImpl_->BindControls();
  CentreInWorkArea(*this);
  TWindow::SetupWindow();
}

// The dialog's face, as the style paints its buttons.
void TDialog::Paint(TDC& dc, bool, TRect& rect) {
  const QColor face = QApplication::palette().color(QPalette::Window);
  dc.FillRect(rect, TColor(face.red(), face.green(), face.blue()));
}

LRESULT TDialog::DefaultProcessing(const TMessage& message) {
  // Turned into the IDCANCEL command, so closing the window runs the same handler as the Cancel
  // button.
  if (message.message == WM_CLOSE) return HandleMessage({WM_COMMAND, IDCANCEL, 0});
  return TWindow::DefaultProcessing(message);
}

void TDialog::CmOk() { CloseWindow(IDOK); }

void TDialog::CmCancel() { CloseWindow(IDCANCEL); }

// CanClose can refuse OK as well as Cancel; a direct call of EndDialog does not ask it.
void TDialog::CloseWindow(int retVal) {
  if (CanClose()) EndDialog(retVal);
}

bool TDialog::IsRunningModal() const { return dialogImpl_->loop != nullptr; }

// A modal dialog's window goes when its loop has returned, outside any of
// its event handlers; until then it is hidden.
void TDialog::EndDialog(int retVal) {
  dialogImpl_->result = retVal;
  // QEventLoop::quit has no effect before exec, so this flag tells Execute not to start a loop for
  // a dialog that ended while being shown.
  dialogImpl_->ended = true;
  if (!dialogImpl_->loop) {
    Destroy(retVal);
    return;
  }
  if (QWidget* widget = ToWidget(GetHandle())) widget->hide();
  dialogImpl_->loop->quit();
}

int TDialog::Execute() {
  // Returns −1 without a template, when the dialog is already running modally, or when its window
  // cannot be created.
  if (!dialogImpl_->dialogTemplate || dialogImpl_->loop || !Create()) return -1;
  QWidget* widget = ToWidget(GetHandle());
  // With an owner only the windows above the dialog are blocked; without one, the whole
  // application is.
  widget->setWindowModality(GetParent() ? Qt::WindowModal : Qt::ApplicationModal);
  // Reset on each run; IDCANCEL remains the answer if the window is destroyed without EndDialog.
  dialogImpl_->result = IDCANCEL;
  dialogImpl_->ended = false;
  GuardKeyRepeats();
  QEventLoop loop;
  dialogImpl_->loop = &loop;
  // A window destroyed from elsewhere must also stop the loop, or Execute would never return.
  QObject::connect(widget, &QObject::destroyed, &loop, &QEventLoop::quit);
  Show(SW_SHOW);
  widget->activateWindow();
  FocusFirstTabStop(*dialogImpl_);
  // Setting the focus in a window that is not active yet emits no focusChanged, so the button is
  // drawn here explicitly.
  ShowDefaultButton(*dialogImpl_, *widget);
  // Showing may already have ended it.
  if (!dialogImpl_->ended && IsWindow()) loop.exec();
  // Cleared before the loop object goes out of scope, so that EndDialog and IsRunningModal no
  // longer see it.
  dialogImpl_->loop = nullptr;
  Destroy(dialogImpl_->result);
  return dialogImpl_->result;
}

}  // namespace win
