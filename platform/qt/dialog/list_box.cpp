/*
 * Passes list operations on to the dialog's list widget, which ListOf looks up anew for each call.
 * Without such a widget, additions and selections return −1, the count is 0 and strings are empty.
 */
#include <QListWidget>

#include "control_impl.h"
#include "dialog_list_box.h"
#include "platform/api/controls.h"
#include "platform/host/encoding.h"
#include "platform/qt/modal/qt_text.h"

namespace win {
namespace {

TDialogListBox* ListOf(const TControl& control) {
  return qobject_cast<TDialogListBox*>(control.Impl().widget.data());
}

}  // namespace

// Bound already when the dialog's window exists; the base could not set up
// the list then.
TListBox::TListBox(TDialog* parent, int resourceId) : TControl(parent, resourceId) {
  if (IsWindow()) SetupControl();
}

TListBox::~TListBox() {
  // The callback holds this object's address, so it must go before the object does, as the widget
  // may live longer.
  if (TDialogListBox* list = ListOf(*this)) list->onLeftPress = nullptr;
}

void TListBox::SetupControl() {
  TDialogListBox* list = ListOf(*this);
  if (!list) return;
  list->onLeftPress = [this](unsigned keys, const QPoint& point) {
    EvLButtonDown(keys, TPoint{point.x(), point.y()});
  };
}

void TListBox::EvLButtonDown(unsigned, const TPoint&) {}

int TListBox::AddString(std::string_view text) {
  TDialogListBox* list = ListOf(*this);
  if (!list) return -1;
  list->addItem(QtText(text));
  return list->count() - 1;
}

int TListBox::GetCount() const {
  const TDialogListBox* list = ListOf(*this);
  return list ? list->count() : 0;
}

// An index outside the list finds no item and gives an empty string; text goes back to the caller
// in code page 932.
std::string TListBox::GetString(int index) const {
  const TDialogListBox* list = ListOf(*this);
  const QListWidgetItem* item = list ? list->item(index) : nullptr;
  return item ? Utf8ToCp932(item->text().toStdString()) : std::string();
}

void TListBox::ClearList() {
  if (TDialogListBox* list = ListOf(*this)) list->clear();
}

int TListBox::GetSelIndex() const {
  const TDialogListBox* list = ListOf(*this);
  // Asks for the selected items, not the current row, because clearSelection leaves the current
  // row in place.
  if (!list || list->selectedItems().isEmpty()) return -1;
  return list->row(list->selectedItems().front());
}

// Index −1 clears the selection and returns 0, the same value as selecting the first item. Any
// other index outside the list returns −1 and leaves the selection alone.
int TListBox::SetSelIndex(int index) {
  TDialogListBox* list = ListOf(*this);
  if (!list) return -1;
  if (index == -1) {
    list->clearSelection();
    return 0;
  }
  if (index < 0 || index >= list->count()) return -1;
  list->setCurrentRow(index);
  return index;
}

}  // namespace win
