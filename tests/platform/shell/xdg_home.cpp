/*
 * Points the process's home, data and config variables at temporary folders and removes those that
 * reveal the desktop, so that programs started later inherit the substitute surroundings. Two
 * helpers complete it: one runs a program and returns a line of its output, the other writes a
 * file.
 */
#include "xdg_home.h"

#include <QFile>
#include <QProcess>

namespace win::test {

TXdgHome::TXdgHome() {
  environment_.Set("HOME", home_.path().toLocal8Bit().toStdString());
  environment_.Set("XDG_DATA_HOME", data_.path().toLocal8Bit().toStdString());
  environment_.Set("XDG_CONFIG_HOME", config_.path().toLocal8Bit().toStdString());
  for (const char* name :
       {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
        "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "BROWSER"})
    environment_.Unset(name);
  // xdg-open asks for the default opener only when it sees a display; this
  // name leads nowhere, and the fake opener needs none.
  environment_.Unset("DISPLAY");
  environment_.Set("WAYLAND_DISPLAY", "dazezed-test-no-display");
}

// The constructor sets the variables without checking the folders, so a test has to ask this
// before it relies on them.
bool TXdgHome::IsValid() const { return home_.isValid() && data_.isValid() && config_.isValid(); }

QString RunForLine(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A program that does not start, runs beyond 30 seconds or exits with a nonzero code gives the
  // same empty string as one that prints nothing.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  const QByteArray output = process.readAllStandardOutput();
  return QString::fromUtf8(output.left(output.indexOf('\n')).trimmed());
}

bool WriteTextFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // Opening for writing only empties an existing file first. A short write counts as failure, and
  // so does the -1 that write returns on an error.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace win::test
