#include "file_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <algorithm>

#include "chosen_path_check.h"
#include "executable_filter.h"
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
  if (!setup.programFilters.isEmpty()) ShowProgramsUnder(setup.programFilters);
  if (!setup.directory.isEmpty()) setDirectory(setup.directory);
  if (!setup.selectedFile.isEmpty()) ShowName(setup.selectedFile);
}

// The name field holds the given name as it is. Qt shows a path whose folder
// it could not open relative to the folder it shows instead, which can cut
// off its leading "/"; such a path is shown whole.
void TFileDialog::ShowName(const QString& name) {
  selectFile(name);
  const QFileInfo given(name);
  if (given.isRelative() || given.absolutePath() == directory().absolutePath()) return;
  if (auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    nameEdit->setText(name);
  }
}

std::optional<std::string> TFileDialog::Run() {
  if (exec() != Accepted || chosen_.isEmpty()) return std::nullopt;
  return QFile::encodeName(chosen_).toStdString();
}

void TFileDialog::accept() {
  const QString chosen = ChosenPath();
  // A folder typed or selected is opened in the dialog by Qt itself.
  if (chosen.isEmpty() || QFileInfo(chosen).isDir()) {
    QFileDialog::accept();
    return;
  }
  if (!AcceptChosenPath(request_, chosen, ModalSeam(), ToHwnd(this))) return;
  // The path is ours: Qt's accept would work out its own from the list.
  chosen_ = chosen;
  QDialog::accept();  // NOLINT(bugprone-parent-virtual-call): QFileDialog's would choose again
}

// Qt names the chosen filter by its shown text, without its patterns.
void TFileDialog::ShowProgramsUnder(const QStringList& programFilters) {
  auto* programs = new TExecutableFilter(this);
  setProxyModel(programs);
  const auto follow = [this, programs, programFilters] {
    const QString chosen = selectedNameFilter();
    programs->SetActive(
        std::any_of(programFilters.begin(), programFilters.end(), [&chosen](const QString& filter) {
          return filter == chosen || filter.startsWith(chosen + QStringLiteral(" ("));
        }));
  };
  follow();
  connect(this, &QFileDialog::filterSelected, programs, follow);
}

// Qt adds the default suffix to a typed name, and selects the file of that
// name in its list; an open dialog takes a name that exists as typed as it
// is.
QString TFileDialog::ChosenPath() const {
  const auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (request_.forOpen && nameEdit && !nameEdit->text().isEmpty()) {
    const QFileInfo typed(directory(), nameEdit->text());
    if (typed.isFile()) return typed.absoluteFilePath();
  }
  const QStringList selected = selectedFiles();
  return selected.isEmpty() ? QString() : selected.front();
}

}  // namespace win
