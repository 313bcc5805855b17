#include "message_box_dialog.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

#include "box_font.h"
#include "modal_texts.h"
#include "platform/base/windows_types.h"
#include "platform/qt/window_host.h"
#include "qt_text.h"

namespace win {
namespace {

QMessageBox::Icon IconOf(unsigned type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

TMessageBoxDialog::TMessageBoxDialog(QWidget* parent, std::string_view text,
                                     std::string_view caption, unsigned type,
                                     std::function<void()> onHelp)
    : QMessageBox(parent), onHelp_(std::move(onHelp)) {
  setFont(BoxFont());
  setTextFormat(Qt::PlainText);
  setText(QtText(text));
  setWindowTitle(QtText(caption));
  setIcon(IconOf(type));
  AddButtonSet(type & MB_TYPEMASK);
  if (type & MB_HELP) AddHelpButton();
  setDefaultButton(qobject_cast<QPushButton*>(buttons().front()));
  answer_ = escapeAnswer_ ? escapeAnswer_ : IDCANCEL;
  connect(this, &QMessageBox::buttonClicked, this, [this](QAbstractButton* button) {
    if (auto found = answers_.find(button); found != answers_.end()) answer_ = found->second;
  });
}

// Escape and the close box answer Cancel where there is a Cancel button, OK
// where OK is the only button, and do nothing otherwise.
void TMessageBoxDialog::AddButtonSet(unsigned buttonSet) {
  switch (buttonSet) {
    case MB_OKCANCEL:
      AddAnswer(modal_texts::kButtonOk, IDOK);
      AddAnswer(modal_texts::kButtonCancel, IDCANCEL);
      escapeAnswer_ = IDCANCEL;
      break;
    case MB_YESNOCANCEL:
      AddAnswer(modal_texts::kButtonYes, IDYES);
      AddAnswer(modal_texts::kButtonNo, IDNO);
      AddAnswer(modal_texts::kButtonCancel, IDCANCEL);
      escapeAnswer_ = IDCANCEL;
      break;
    case MB_YESNO:
      AddAnswer(modal_texts::kButtonYes, IDYES);
      AddAnswer(modal_texts::kButtonNo, IDNO);
      break;
    default:
      AddAnswer(modal_texts::kButtonOk, IDOK);
      escapeAnswer_ = IDOK;
      break;
  }
}

// One role for every answer keeps the buttons in the order added, whatever
// order the style gives the roles.
void TMessageBoxDialog::AddAnswer(std::string_view label, int answer) {
  answers_.emplace(addButton(QtText(label), QMessageBox::ActionRole), answer);
}

// The button box would close the box on any click; the Help button is cut
// off from it and only asks for help.
void TMessageBoxDialog::AddHelpButton() {
  QPushButton* help = addButton(QtText(modal_texts::kButtonHelp), QMessageBox::ActionRole);
  QObject::disconnect(help, &QAbstractButton::clicked, findChild<QDialogButtonBox*>(), nullptr);
  connect(help, &QAbstractButton::clicked, this, [this] {
    if (onHelp_) onHelp_();
  });
}

int TMessageBoxDialog::Run() {
  exec();
  return answer_;
}

void TMessageBoxDialog::Answer(int answer) {
  answer_ = answer;
  done(answer);
}

void TMessageBoxDialog::keyPressEvent(QKeyEvent* event) {
  if (!event->matches(QKeySequence::Cancel)) {
    QMessageBox::keyPressEvent(event);
    return;
  }
  if (escapeAnswer_) Answer(escapeAnswer_);
}

// Qt has centred the box on its owner as Qt knows the owner's place; a move
// of the owner not yet confirmed counts already.
void TMessageBoxDialog::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  if (const QPoint lag = PendingMoveOffset(parentWidget()); !lag.isNull()) move(pos() + lag);
}

void TMessageBoxDialog::closeEvent(QCloseEvent* event) {
  if (!escapeAnswer_) {
    event->ignore();
    return;
  }
  answer_ = escapeAnswer_;
  QDialog::closeEvent(event);  // NOLINT(bugprone-parent-virtual-call): the answer is set here
}

}  // namespace win
