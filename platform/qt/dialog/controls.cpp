/*
 * Carries out the control calls of the API on the Qt widget a control is bound to. A control
 * registers with its dialog when constructed and may exist before its widget does; until binding,
 * and after the widget is gone, the QPointer is null and calls do nothing or return empty values.
 * Text crosses here between CP932 outside and Qt's Unicode inside. TEdit adds a byte limit, kept
 * by a validator, and passes typed text on to EvChar.
 */
#include "platform/api/controls.h"

#include <QLineEdit>
#include <algorithm>

#include "control_impl.h"
#include "cp932_limit_validator.h"
#include "dialog_impl.h"
#include "dialog_line_edit.h"
#include "platform/api/dialog.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/modal/qt_text.h"

namespace win {
namespace {

// The validator is found as a child object of the edit; null when there is no edit or it has none.
TCp932LimitValidator* LimitOf(const QLineEdit* edit) {
  return edit ? edit->findChild<TCp932LimitValidator*>() : nullptr;
}

}  // namespace

TControl::TControl(TDialog* parent, int resourceId)
    : id_(resourceId), impl_(std::make_unique<TControlImpl>()) {
  impl_->dialog = parent;
  if (parent) parent->DialogImpl().Add(*this);
}

TControl::~TControl() {
  // Reads the dialog pointer again, so the dialog must still be alive unless the pointer has been
  // cleared.
  if (impl_->dialog) impl_->dialog->DialogImpl().Remove(*this);
}

TDialog* TControl::GetParent() const { return impl_->dialog; }

HWND TControl::GetHandle() const { return impl_->widget ? ToHwnd(impl_->widget) : nullptr; }

// Edits, statics and buttons all show their text as the "text" property.
void TControl::SetText(std::string_view text) {
  QWidget* widget = impl_->widget;
  if (!widget) return;
  TCp932LimitValidator* limit = LimitOf(qobject_cast<QLineEdit*>(widget));
  // The line edit runs its validator while the property is set, so the bypass spans just that call
  // and user input stays limited.
  if (limit) limit->SetBypass(true);
  widget->setProperty("text", QtText(text));
  if (limit) limit->SetBypass(false);
}

std::string TControl::GetText() const {
  if (!impl_->widget) return {};
  // A widget without a "text" property gives an invalid QVariant, which becomes an empty string.
  return Utf8ToCp932(impl_->widget->property("text").toString().toStdString());
}

void TControl::SetFocus() {
  if (impl_->widget) impl_->widget->setFocus(Qt::OtherFocusReason);
}

bool TControl::HasFocus() const { return impl_->widget && impl_->widget->hasFocus(); }

void TControl::EnableWindow(bool enable) {
  if (impl_->widget) impl_->widget->setEnabled(enable);
}

bool TControl::IsWindowEnabled() const { return impl_->widget && impl_->widget->isEnabled(); }

// The result is in screen coordinates, while MoveWindow takes coordinates relative to the parent
// widget, so one cannot be fed straight into the other.
TRect TControl::GetWindowRect() const {
  if (!impl_->widget) return {};
  const QPoint topLeft = impl_->widget->mapToGlobal(QPoint(0, 0));
  return TRect({topLeft.x(), topLeft.y()}, {impl_->widget->width(), impl_->widget->height()});
}

void TControl::MoveWindow(int x, int y, int width, int height) {
  if (impl_->widget) impl_->widget->setGeometry(x, y, width, height);
}

// Bound already when the dialog's window exists; the base could not set up
// the edit then.
TEdit::TEdit(TDialog* parent, int resourceId, unsigned textLimit)
    : TControl(parent, resourceId), textLimit_(textLimit) {
  if (IsWindow()) SetupControl();
}

// The limit is stored even without a widget, and SetupControl applies it once there is one.
void TEdit::SetTextLimit(unsigned textLimit) {
  textLimit_ = textLimit;
  TCp932LimitValidator* limit = LimitOf(qobject_cast<QLineEdit*>(Impl().widget.data()));
  // The limit includes one byte beyond the text: 21 admits 20 CP932 bytes, or ten double-byte
  // characters. 0 is passed on as no limit.
  if (limit) limit->SetMaxBytes(textLimit == 0 ? 0 : static_cast<int>(textLimit) - 1);
}

void TEdit::SetSelection(int startPos, int endPos) {
  auto* edit = qobject_cast<QLineEdit*>(Impl().widget.data());
  if (!edit) return;
  const int length = static_cast<int>(edit->text().size());
  // Positions count UTF-16 units. In a text of 5, (2, 99) selects 3 from position 2, and (4, 1)
  // selects nothing.
  const int start = std::clamp(startPos, 0, length);
  edit->setSelection(start, std::clamp(endPos, start, length) - start);
}

TEdit::~TEdit() {
  // The handler captures `this`, and the widget may outlive the control.
  if (auto* edit = qobject_cast<TDialogLineEdit*>(Impl().widget.data())) edit->onTyped = nullptr;
}

void TEdit::SetupControl() {
  SetTextLimit(textLimit_);
  auto* edit = qobject_cast<TDialogLineEdit*>(Impl().widget.data());
  if (!edit) return;
  // EvChar is called once per CP932 byte, so a double-byte character such as あ arrives as 0x82,
  // then 0xA0. The cast keeps such bytes from turning negative where char is signed.
  edit->onTyped = [this](const QString& text) {
    for (const char byte : Utf8ToCp932(text.toStdString())) {
      EvChar(static_cast<unsigned char>(byte), 1, 0);
    }
  };
}

void TEdit::EvChar(unsigned, unsigned, unsigned) {}

}  // namespace win
