// A temporary copy of the program's help pages, as a help path the tests
// hand to WinHelp.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <string>

#include "qt_print.h"

namespace win::test {

class THelpFolder {
 public:
  THelpFolder();

  bool IsValid() const { return valid_; }
  QString Folder() const { return dir_.path(); }
  // The folder as host bytes.
  std::string Path() const;
  bool WritePage(const QString& name, const QByteArray& html) const;

 private:
  QTemporaryDir dir_;
  bool valid_ = false;
};

// The folder of the help pages in the source tree.
QString SourcePagesFolder();

}  // namespace win::test
