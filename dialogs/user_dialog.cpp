#include "dialogs/user_dialog.h"

#include "core/shift_jis.h"
#include "dialog_texts.h"
#include "platform/api/modal.h"
#include "resources/control_ids.h"
#include "resources/small_dialog_templates.h"

namespace {

// 126 bytes fit into the edit.
constexpr unsigned kNameEditLimit = 127;
// OK takes at most this many bytes of the edit's text.
constexpr std::size_t kUserNameLimit = 124;

// The first `limit` bytes of a CP932 text, less a double-byte character
// that the cut would split.
std::string CutAtCharacter(std::string_view text, std::size_t limit) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + sjis::CharLength(text, end);
    if (next > limit) break;
    end = next;
  }
  return std::string(text.substr(0, end));
}

}  // namespace

TUserDialog::TUserDialog(win::TWindow* parent, std::string* userName, bool scoreSheetLoaded)
    : TDialog(parent, UserNameDialogTemplate()),
      nameEdit(std::make_unique<win::TEdit>(this, ctl::user_name::kNameEdit, kNameEditLimit)),
      userName(userName),
      scoreSheetLoaded(scoreSheetLoaded) {}

TUserDialog::~TUserDialog() = default;

void TUserDialog::SetupWindow() {
  TDialog::SetupWindow();
  nameEdit->SetText(*userName);
}

// The name is taken before the check, so OK with an emptied field clears it
// and keeps the dialog open. The title screen shows the name; a parent
// without a window (the first start) has nothing to repaint. OK closes with
// 2 as Cancel does.
void TUserDialog::CmOk() {
  *userName = CutAtCharacter(nameEdit->GetText(), kUserNameLimit);
  if (!scoreSheetLoaded && GetParent()) GetParent()->Invalidate(true);
  CloseWindow(win::IDCANCEL);
}

void TUserDialog::CmCancel() { CloseWindow(win::IDCANCEL); }

bool TUserDialog::CanClose() {
  if (!userName->empty()) return true;
  win::ModalSeam().MessageBox(GetHandle(), dialog_texts::kUserNameMissing,
                              dialog_texts::kUserNameErrorCaption,
                              win::MB_OK | win::MB_ICONEXCLAMATION);
  nameEdit->SetFocus();
  return false;
}
