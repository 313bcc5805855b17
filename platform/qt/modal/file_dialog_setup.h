// How a file-dialog request of the program becomes a Qt file dialog: the
// filter pairs become Qt name filters, the default extension a suffix,
// paths stay host bytes. Windows program patterns ("*.exe;*.com;*.bat;*.pif")
// stand for Linux programs, which have no extension: such a filter matches
// every name and shows executable files only, and such a default extension
// adds no suffix.
#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <string_view>

#include "platform/api/modal.h"

namespace win {

struct TFileDialogSetup {
  QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
  QString title;
  QStringList nameFilters;
  QStringList programFilters;  // those of nameFilters that show executable files only
  QString defaultSuffix;
  QString directory;     // empty: the dialog's own choice
  QString selectedFile;  // empty: none
};

TFileDialogSetup SetUpFileDialog(const TFileDialogRequest& request);

// "Text(*.txt)" with "*.txt" → "Text(*.txt) (*.txt)"; the dialog
// hides the last parentheses, which hold the patterns Qt filters by, so the
// user sees the description as the program wrote it. "*.*" is every file.
QString NameFilter(std::string_view descriptionCp932, std::string_view patterns);
// "*.txt" → "txt"; empty when no fixed suffix is given or the extension is
// a program's.
QString SuffixOf(std::string_view defaultExtension);
// True when every pattern is a Windows program's ("*.exe", "*.com", ...).
bool IsProgramPatterns(std::string_view patterns);
// The title the program gave, or the dialog's own.
std::string DialogTitle(const TFileDialogRequest& request);

}  // namespace win
