#include "control_widgets.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "cp932_limit_validator.h"
#include "dialog_keys.h"
#include "dialog_line_edit.h"
#include "dialog_list_box.h"
#include "icon_resources.h"
#include "platform/api/gdi_objects.h"
#include "platform/qt/bitmap_data.h"
#include "platform/qt/modal/qt_text.h"

namespace win {
namespace {

// A static's text starts at its top and wraps, as a Windows static's does.
QWidget* MakeTextStatic(const TControlTemplate& control, QWidget* parent, Qt::Alignment align) {
  auto* label = new QLabel(QtText(control.text), parent);
  label->setAlignment(align | Qt::AlignTop);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// A centred static less than two lines high keeps its text on its one line,
// centred and clipped at both edges, as a centred Windows static shows a
// line wider than itself.
QWidget* MakeCentredStatic(const TControlTemplate& control, QWidget* parent, const QRect& place) {
  QWidget* label = MakeTextStatic(control, parent, Qt::AlignHCenter);
  static_cast<QLabel*>(label)->setWordWrap(place.height() >= 2 * label->fontMetrics().height());
  return label;
}

QWidget* MakeEdit(const TControlTemplate& control, QWidget* parent) {
  auto* edit = new TDialogLineEdit(QtText(control.text), parent);
  edit->setFrame(control.style & kBorder);
  edit->setReadOnly(control.style & kReadOnly);
  if (control.style & kCenterText) edit->setAlignment(Qt::AlignCenter);
  edit->setValidator(new TCp932LimitValidator(edit));
  return edit;
}

QWidget* MakeButton(TDialog& dialog, const TControlTemplate& control, QWidget* parent) {
  auto* button = new QPushButton(QtText(control.text), parent);
  button->setAutoDefault(false);
  button->setDefault(control.kind == TControlKind::DefaultPushButton);
  QObject::connect(button, &QPushButton::clicked, button,
                   [&dialog, button, id = control.id] { PostCommand(dialog, id, button); });
  return button;
}

// An icon static takes the icon's standard size; a missing icon leaves it empty.
QWidget* MakeIcon(const TControlTemplate& control, QWidget* parent) {
  auto* label = new QLabel(parent);
  const QImage icon = LoadIconResource(control.text);
  if (!icon.isNull()) {
    label->setPixmap(QPixmap::fromImage(
        icon.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  }
  return label;
}

// A bitmap static takes the bitmap's size, unless it centres the image in
// the place the template gives.
QWidget* MakeBitmap(const TControlTemplate& control, QWidget* parent, QRect& place) {
  auto* label = new QLabel(parent);
  const TBitmap bitmap(control.text);
  if (!bitmap.IsValid()) return label;
  label->setPixmap(QPixmap::fromImage(bitmap.Data().image));
  if (control.style & kCenterImage) {
    label->setAlignment(Qt::AlignCenter);
  } else {
    place.setSize({bitmap.Width(), bitmap.Height()});
  }
  return label;
}

// A group box frames the controls after it, its text in the top line.
QWidget* MakeGroupBox(const TControlTemplate& control, QWidget* parent) {
  auto* box = new QGroupBox(QtText(control.text), parent);
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}

// A list box shows no text of its own; it has a frame with the border style.
QWidget* MakeListBox(const TControlTemplate& control, QWidget* parent) {
  auto* list = new TDialogListBox(parent);
  if (!(control.style & kBorder)) list->setFrameStyle(QFrame::NoFrame);
  return list;
}

QWidget* MakeWidget(TDialog& dialog, const TControlTemplate& control, QWidget* parent,
                    QRect& place) {
  switch (control.kind) {
    case TControlKind::StaticLeft:
      return MakeTextStatic(control, parent, Qt::AlignLeft);
    case TControlKind::StaticCentered:
      return MakeCentredStatic(control, parent, place);
    case TControlKind::StaticRight:
      return MakeTextStatic(control, parent, Qt::AlignRight);
    case TControlKind::Edit:
      return MakeEdit(control, parent);
    case TControlKind::PushButton:
    case TControlKind::DefaultPushButton:
      return MakeButton(dialog, control, parent);
    case TControlKind::Icon:
      return MakeIcon(control, parent);
    case TControlKind::Bitmap:
      return MakeBitmap(control, parent, place);
    case TControlKind::GroupBox:
      return MakeGroupBox(control, parent);
    case TControlKind::ListBox:
      return MakeListBox(control, parent);
  }
  return nullptr;
}

// Only tab stops take the focus from Tab; what the user clicks takes it too.
Qt::FocusPolicy FocusPolicyOf(const TControlTemplate& control, const QWidget& widget) {
  if (widget.focusPolicy() == Qt::NoFocus) return Qt::NoFocus;
  return control.style & kTabStop ? Qt::StrongFocus : Qt::ClickFocus;
}

}  // namespace

QWidget* MakeControlWidget(TDialog& dialog, const TControlTemplate& control, QWidget* parent) {
  const TRect rect = ControlRect(control, dialog.GetBaseUnits());
  QRect place(rect.left, rect.top, rect.Width(), rect.Height());
  QWidget* widget = MakeWidget(dialog, control, parent, place);
  if (!widget) return nullptr;
  widget->setGeometry(place);
  widget->setFocusPolicy(FocusPolicyOf(control, *widget));
  widget->setProperty("controlId", control.id);
  widget->setVisible(!(control.style & kHidden));
  widget->setEnabled(!(control.style & kDisabled));
  return widget;
}

}  // namespace win
