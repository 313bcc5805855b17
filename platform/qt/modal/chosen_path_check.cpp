/*
 * Runs the checks the request's flags ask for, one after another, and stops at the first that
 * fails, so at most one message box appears per attempt.
 */
#include "chosen_path_check.h"

#include <QDir>
#include <QFileInfo>
#include <string>

#include "file_dialog_setup.h"
#include "modal_texts.h"
#include "platform/base/windows_types.h"
#include "platform/host/encoding.h"

namespace win {
namespace {

// The file name as shown in a message: CP932, '?' for what it cannot hold.
std::string WithName(std::string_view pattern, const QFileInfo& file) {
  std::string text(pattern);
  // The pattern must contain "%s": without it find returns npos and replace throws. Only the file
  // name is put in, without its folder.
  text.replace(text.find("%s"), 2, Utf8ToCp932(file.fileName().toStdString()));
  return text;
}

}  // namespace

bool AcceptChosenPath(const TFileDialogRequest& request, const QString& path, TModalSeam& seam,
                      HWND dialog) {
  const QFileInfo file(path);
  const std::string caption = DialogTitle(request);
  const unsigned refusal = MB_OK | MB_ICONEXCLAMATION;
  // Tested before the folder, so opening a file in a missing folder reports the file when both
  // flags are set.
  if (request.forOpen && (request.flags & OFN_FILEMUSTEXIST) && !file.exists()) {
    seam.MessageBox(dialog, WithName(modal_texts::kFileNotFound, file), caption, refusal);
    return false;
  }
  if ((request.flags & OFN_PATHMUSTEXIST) && !file.dir().exists()) {
    seam.MessageBox(dialog, WithName(modal_texts::kFolderNotFound, file), caption, refusal);
    return false;
  }
  if (!request.forOpen && (request.flags & OFN_OVERWRITEPROMPT) && file.exists()) {
    // Any answer but IDYES counts as a no.
    return seam.MessageBox(dialog, WithName(modal_texts::kOverwriteQuestion, file), caption,
                           MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
  }
  return true;
}

}  // namespace win
