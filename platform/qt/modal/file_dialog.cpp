#include "file_dialog.h"

#include <QFile>
#include <QFileInfo>

#include "chosen_path_check.h"
#include "file_dialog_setup.h"
#include "platform/qt/hwnd_cast.h"

namespace win {

TFileDialog::TFileDialog(QWidget* parent, const TFileDialogRequest& request)
    : QFileDialog(parent), request_(request) {
  const TFileDialogSetup setup = SetUpFileDialog(request);
  // Our own checks replace Qt's, so that their texts are the program's and
  // go through the modal seam.
  setOptions(DontUseNativeDialog | DontConfirmOverwrite | HideNameFilterDetails);
  setFileMode(AnyFile);
  setAcceptMode(setup.acceptMode);
  setWindowTitle(setup.title);
  setNameFilters(setup.nameFilters);
  setDefaultSuffix(setup.defaultSuffix);
  if (!setup.directory.isEmpty()) setDirectory(setup.directory);
  if (!setup.selectedFile.isEmpty()) selectFile(setup.selectedFile);
}

std::optional<std::string> TFileDialog::Run() {
  if (exec() != Accepted || selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(selectedFiles().front()).toStdString();
}

void TFileDialog::accept() {
  const QStringList chosen = selectedFiles();
  // A folder typed or selected is opened in the dialog by Qt itself.
  if (chosen.isEmpty() || QFileInfo(chosen.front()).isDir() ||
      AcceptChosenPath(request_, chosen.front(), ModalSeam(), ToHwnd(this))) {
    QFileDialog::accept();
  }
}

}  // namespace win
