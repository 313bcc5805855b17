#include "default_button.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

namespace win {

void ShowDefaultButton(const TDialogImpl& dialog, const QWidget& window) {
  QPushButton* shown = qobject_cast<QPushButton*>(window.focusWidget());
  if (!shown) shown = qobject_cast<QPushButton*>(dialog.Item(dialog.defaultId));
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    button->setDefault(button == shown);
  }
}

// The connection lives as long as the dialog's Qt side, which outlives its
// window; a window made anew replaces it.
void FollowFocusWithDefaultButton(TDialogImpl& dialog, const QWidget& window) {
  QObject::disconnect(qApp, &QApplication::focusChanged, &dialog.focusWatch, nullptr);
  QObject::connect(qApp, &QApplication::focusChanged, &dialog.focusWatch,
                   [&dialog, watched = QPointer<const QWidget>(&window)](QWidget*, QWidget* now) {
                     if (watched && now && now->window() == watched) {
                       ShowDefaultButton(dialog, *watched);
                     }
                   });
}

}  // namespace win
