// The common open and save dialogs on Qt's own file dialog, the same on every
// desktop: the program's filters, suffix, folder and preselected name, and
// the program's checks and question before it closes. An open dialog takes
// a typed name that exists as typed without the default suffix.
#pragma once

#include <QFileDialog>

#include "platform/api/modal.h"

namespace win {

class TFileDialog : public QFileDialog {
  Q_OBJECT

 public:
  TFileDialog(QWidget* parent, const TFileDialogRequest& request);
  // The chosen path as host bytes, or nullopt when cancelled.
  std::optional<std::string> Run();

 protected:
  void accept() override;

 private:
  // Those name filters show executable files only.
  void ShowProgramsUnder(const QStringList& programFilters);
  void ShowName(const QString& name);
  QString ChosenPath() const;

  const TFileDialogRequest& request_;
  QString chosen_;
};

}  // namespace win
