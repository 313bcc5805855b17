// The keys a dialog handles itself, whichever of its controls has the focus:
// Enter fires the focused push button or else the default one, Escape asks
// for IDCANCEL. Both arrive as a posted WM_COMMAND.
#pragma once

#include <QObject>

#include "platform/api/dialog.h"

namespace win {

class TDialogKeys : public QObject {
  Q_OBJECT

 public:
  TDialogKeys(TDialog& dialog, QObject* parent) : QObject(parent), dialog_(dialog) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TDialog& dialog_;
};

// Posts the WM_COMMAND of a push button's id (BN_CLICKED in the high word)
// to the dialog. Posted rather than sent, so that a handler that ends the
// dialog never deletes a control whose event is still running.
void PostCommand(const TDialog& dialog, int id, QWidget* control);
// The template id a control widget was made for, or −1.
int ControlId(const QWidget* widget);

}  // namespace win
