/*
 * Binds controls and widgets whichever comes first: Add binds at once if the widget exists,
 * otherwise BindControls does it later.
 */
#include "dialog_impl.h"

#include "control_impl.h"

namespace win {

void TDialogImpl::Add(TControl& control) {
  controls.push_back(&control);
  if (QWidget* widget = Item(control.GetId())) TControlImpl::Bind(control, widget);
}

void TDialogImpl::Remove(TControl& control) { std::erase(controls, &control); }

void TDialogImpl::BindControls() {
  // Walks a copy, so a SetupControl that adds or removes controls cannot invalidate the iteration.
  for (TControl* control : std::vector<TControl*>(controls)) {
    if (QWidget* widget = Item(control->GetId())) TControlImpl::Bind(*control, widget);
  }
}

QWidget* TDialogImpl::Item(int id) const {
  const auto found = items.find(id);
  return found == items.end() ? nullptr : found->second.data();
}

}  // namespace win
