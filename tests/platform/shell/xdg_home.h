// Temporary HOME, XDG_DATA_HOME and XDG_CONFIG_HOME (0700 each), and a
// desktop session of no known kind, so xdg-utils take their generic paths
// and nothing of the user's MIME settings is read or changed.
#pragma once

#include "environment_override.h"
#include "qt_event_wait.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace win::test {

class TXdgHome {
 public:
  TXdgHome();
  TXdgHome(const TXdgHome&) = delete;
  TXdgHome& operator=(const TXdgHome&) = delete;

  bool IsValid() const;
  QString DataHome() const { return data_.path(); }
  QString ConfigHome() const { return config_.path(); }
  QString Home() const { return home_.path(); }
  // The system-wide data folders, as a package installs into /usr/share.
  void UseDataDirs(const QString& folders) {
    environment_.Set("XDG_DATA_DIRS", folders.toLocal8Bit().toStdString());
  }

 private:
  QTemporaryDir home_, data_, config_;
  TEnvironmentOverride environment_;
};

// Runs a program and gives its first output line; empty when it fails.
QString RunForLine(const QString& program, const QStringList& arguments);

bool WriteTextFile(const QString& path, const QByteArray& bytes);

}  // namespace win::test
