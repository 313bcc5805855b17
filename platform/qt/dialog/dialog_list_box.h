// A dialog's list box: one selection, items in the order they are added,
// and a word to its control object after each left-button press it took.
// As in a Windows list box, the user moves the selection but never clears
// it: a press below the items or a Ctrl+click on the selected one leaves it.
#pragma once

#include <QListWidget>
#include <functional>

namespace win {

class TDialogListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TDialogListBox(QWidget* parent);

  // Called with the MK_* flags and the point in the list's client area.
  std::function<void(unsigned keys, const QPoint& point)> onLeftPress;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};

}  // namespace win
