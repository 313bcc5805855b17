/*
 * Keeps a single selection that the user can move but not clear, and reports left presses through
 * onLeftPress once QListWidget has handled them.
 */
#include "dialog_list_box.h"

#include <QMouseEvent>

#include "platform/base/windows_types.h"

namespace win {
namespace {

// Shift with the left button gives MK_LBUTTON | MK_SHIFT; other buttons and modifiers are dropped.
unsigned PressKeys(const QMouseEvent& event) {
  unsigned keys = 0;
  if (event.buttons() & Qt::LeftButton) keys |= MK_LBUTTON;
  if (event.buttons() & Qt::RightButton) keys |= MK_RBUTTON;
  if (event.modifiers() & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (event.modifiers() & Qt::ControlModifier) keys |= MK_CONTROL;
  return keys;
}

}  // namespace

TDialogListBox::TDialogListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Unsorted, so an item's row stays the index it was given when added.
  setSortingEnabled(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUniformItemSizes(true);
}

QItemSelectionModel::SelectionFlags TDialogListBox::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const {
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  // Qt answers a Ctrl+click on the selected item with Deselect, which would leave nothing
  // selected. clearSelection called from code does not pass through here and still works.
  if (command & QItemSelectionModel::Deselect) return QItemSelectionModel::NoUpdate;
  return command;
}

// The list takes the press first, so the selection has moved when the
// control object hears of it.
void TDialogListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  if (onLeftPress && event->button() == Qt::LeftButton) {
    onLeftPress(PressKeys(*event), event->position().toPoint());
  }
}

}  // namespace win
