// The Qt side of a dialog: its template, its base units, the widgets made
// from the template and the control objects bound to them, and the nested
// event loop of Execute().
#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

#include "platform/api/controls.h"
#include "platform/api/dialog.h"

namespace win {

struct TDialogImpl {
  const TDialogTemplate* dialogTemplate = nullptr;
  TDialogBaseUnits units;
  std::vector<TControl*> controls;
  std::map<int, QPointer<QWidget>> items;
  int defaultId = IDOK;
  QEventLoop* loop = nullptr;
  bool ended = false;
  int result = IDCANCEL;
  // The context of the dialog's connections to application-wide signals.
  QObject focusWatch;

  void Add(TControl& control);
  void Remove(TControl& control);
  // Binds every control object whose id the template has.
  void BindControls();
  QWidget* Item(int id) const;
};

}  // namespace win
