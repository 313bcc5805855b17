// HOME, the XDG folders and the runtime folder of the test process itself,
// fresh 0700 folders, so that no test reads or writes the user's (Qt keeps
// the file dialog's history in the user's settings).
#pragma once

#include <QTemporaryDir>

class TPrivateHome {
 public:
  TPrivateHome();
  QString Path() const { return root_.path(); }

 private:
  QTemporaryDir root_;
};
