// A dialog made from a template: a popup with a modal frame, laid out in
// dialog units of its font, centred in the work area of its owner's screen.
// Its controls are made from the template when its window is created;
// control objects (controls.h) bind to them by id. OK (id 1) and Cancel
// (id 2, also Escape and the close box) arrive as WM_COMMAND; Enter fires
// the default push button.
#pragma once

#include <memory>
#include <string_view>

#include "platform/api/dialog_units.h"
#include "platform/api/resource_types.h"
#include "platform/api/window.h"

namespace win {

struct TDialogImpl;

class TDialog : public TWindow {
 public:
  // A parent whose window does not exist yet cannot own the dialog: the
  // dialog is then a window of its own, centred in the main window's
  // screen's work area.
  // The template is looked up among the registered ones (an unknown name
  // makes Execute() fail) or given directly; either must outlive the dialog.
  TDialog(TWindow* parent, std::string_view templateName);
  TDialog(TWindow* parent, const TDialogTemplate& dialogTemplate);
  ~TDialog() override;

  // Creates the dialog and runs it modally in a nested event loop until it
  // ends; returns the value it ended with, −1 when it could not be created.
  // TWindow's CloseWindow and Destroy end it too, with IDCANCEL.
  virtual int Execute();
  // TWindow's CloseWindow for a dialog: asks CanClose() and, when it
  // agrees, ends the dialog with retVal.
  void CloseWindow(int retVal = IDCANCEL);
  // Ends the dialog with retVal without asking CanClose().
  void EndDialog(int retVal);
  bool IsRunningModal() const;

  // The push button that Enter fires (DM_SETDEFID); without one, Enter
  // sends IDOK.
  void SetDefaultId(int id);
  int GetDefaultId() const;

  const TDialogTemplate* GetTemplate() const;
  TDialogBaseUnits GetBaseUnits() const;
  // The template's control of that id, or nullptr while the dialog's window
  // does not exist.
  HWND GetDlgItem(int id) const;

  const char* GetClassName() const override { return "TDialog"; }
  TDialogImpl& DialogImpl() const { return *dialogImpl_; }

  static const TResponseTable responseTable;

 protected:
  // Makes the controls, binds the control objects and centres the dialog;
  // a derived dialog fills its controls after calling it. Without a
  // template the window is not made.
  void SetupWindow() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  // The close box asks for IDCANCEL, as in a dialog it does.
  LRESULT DefaultProcessing(const TMessage& message) override;
  const TResponseTable& GetResponseTable() const override { return responseTable; }

  // CloseWindow(IDOK) and CloseWindow(IDCANCEL).
  virtual void CmOk();
  virtual void CmCancel();

 private:
  TDialog(TWindow* parent, const TDialogTemplate* dialogTemplate);

  std::unique_ptr<TDialogImpl> dialogImpl_;
};

// Makes a template known by its name, for TDialog(parent, name).
void RegisterDialogTemplate(const TDialogTemplate& dialogTemplate);
const TDialogTemplate* FindDialogTemplate(std::string_view name);

}  // namespace win
