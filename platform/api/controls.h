// Control objects of a dialog. Each binds by its id to the control that the
// dialog's template makes once the dialog's window exists; before that, and
// after the window is gone, it keeps what is set on it only where noted.
// The program creates control objects with new (or as members) and deletes
// them itself, before or after its dialog. Texts are CP932.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/hwnd.h"

namespace win {

class TDialog;
struct TControlImpl;

class TControl {
 public:
  TControl(TDialog* parent, int resourceId);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  int GetId() const { return id_; }
  // nullptr once the dialog is gone.
  TDialog* GetParent() const;
  // The bound control, or nullptr.
  HWND GetHandle() const;
  bool IsWindow() const { return GetHandle() != nullptr; }

  void SetText(std::string_view text);
  std::string GetText() const;
  void SetFocus();
  bool HasFocus() const;
  void EnableWindow(bool enable);
  bool IsWindowEnabled() const;
  // The outer rectangle in screen coordinates, and a move within the
  // dialog's client area.
  TRect GetWindowRect() const;
  void MoveWindow(int x, int y, int width, int height);

  TControlImpl& Impl() const { return *impl_; }

 protected:
  // Runs when the control has been bound, before the dialog's SetupWindow
  // goes on.
  virtual void SetupControl() {}

 private:
  friend struct TControlImpl;
  int id_;
  std::unique_ptr<TControlImpl> impl_;
};

// A text, icon or bitmap static.
class TStatic : public TControl {
 public:
  TStatic(TDialog* parent, int resourceId) : TControl(parent, resourceId) {}
};

class TButton : public TControl {
 public:
  TButton(TDialog* parent, int resourceId) : TControl(parent, resourceId) {}
};

// A one-line edit. Its text limit counts CP932 bytes and includes the
// terminating zero, as Windows' text limits do: a limit of 127 lets 126
// bytes in; 0 sets none. Typed or pasted text that would pass it is cut at
// a character boundary, so a double-byte character is never split. Text set
// by the program is not limited.
class TEdit : public TControl {
 public:
  TEdit(TDialog* parent, int resourceId, unsigned textLimit = 0);
  ~TEdit() override;

  void SetTextLimit(unsigned textLimit);
  unsigned GetTextLimit() const { return textLimit_; }
  // Selects the characters from startPos up to endPos (EM_SETSEL); an end
  // past the text stops at its end.
  void SetSelection(int startPos, int endPos);

 protected:
  void SetupControl() override;
  // WM_CHAR: a character the edit has taken, once per CP932 byte of it,
  // Backspace included; Enter, Escape and Tab belong to the dialog.
  virtual void EvChar(unsigned key, unsigned repeatCount, unsigned flags);

 private:
  unsigned textLimit_;
};

// A list box of one selection whose items stay in the order they are added.
// Its items exist only while it is bound.
class TListBox : public TControl {
 public:
  TListBox(TDialog* parent, int resourceId);
  ~TListBox() override;

  // The index of the new last item, or −1 while unbound.
  int AddString(std::string_view text);
  int GetCount() const;
  std::string GetString(int index) const;
  void ClearList();
  // The selected item, or −1 without one.
  int GetSelIndex() const;
  // −1 clears the selection; returns −1 for an index without an item.
  int SetSelIndex(int index);

 protected:
  void SetupControl() override;
  // WM_LBUTTONDOWN: a press of the left button, after the list has taken it
  // (a press on an item has selected it). The point is in the list's client
  // coordinates.
  virtual void EvLButtonDown(unsigned keys, const TPoint& point);
};

// Makes encoded picture bytes (PNG, BMP) loadable as the icon of that
// resource name, for icon statics and windows. An icon not registered is
// looked up in the Qt resources as ":/icons/<name>.png"; a missing one draws
// nothing.
void RegisterIconResource(std::string_view name, std::span<const unsigned char> imageBytes);

}  // namespace win
