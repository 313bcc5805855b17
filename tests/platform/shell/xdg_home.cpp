/*
 * Redirects the process environment to temporary folders for as long as a TXdgHome lives, and
 * restores it in the destructor. Set and Unset go through the same saved_ map, which keeps the
 * value from before the first change. The free functions below run a helper program and write a
 * file for the tests.
 */
#include "xdg_home.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace win::test {

TXdgHome::TXdgHome() {
  Set("HOME", home_.path().toLocal8Bit());
  Set("XDG_DATA_HOME", data_.path().toLocal8Bit());
  Set("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
  for (const char* name :
       {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
        "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "BROWSER"})
    Unset(name);
  // xdg-open asks for the default opener only when it sees a display; this
  // name leads nowhere, and the fake opener needs none.
  Unset("DISPLAY");
  Set("WAYLAND_DISPLAY", "dazezed-test-no-display");
}

TXdgHome::~TXdgHome() {
  for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
    // An empty optional means the variable did not exist before, which differs from existing with
    // an empty value, so it is removed rather than set.
    if (it.value())
      qputenv(it.key().constData(), *it.value());
    else
      qunsetenv(it.key().constData());
  }
}

bool TXdgHome::IsValid() const { return home_.isValid() && data_.isValid() && config_.isValid(); }

void TXdgHome::Set(const char* name, const QByteArray& value) {
  // A second change of the same name, such as UseDataDirs called twice, must not overwrite the
  // saved value with a temporary one.
  if (!saved_.contains(name))
    saved_.insert(name,
                  qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
  qputenv(name, value);
}

void TXdgHome::Unset(const char* name) {
  if (!saved_.contains(name))
    saved_.insert(name,
                  qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
  qunsetenv(name);
}

QString RunForLine(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A program that cannot start, runs past 30 seconds or exits with a non-zero code gives an empty
  // string.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  const QByteArray output = process.readAllStandardOutput();
  return QString::fromUtf8(output.left(output.indexOf('\n')).trimmed());
}

bool WriteTextFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // WriteOnly truncates an existing file, and a short write counts as failure.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace win::test
