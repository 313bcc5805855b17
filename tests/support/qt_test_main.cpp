// The main() of every headless Qt test executable: one shared QApplication on
// the offscreen platform (unless a test run sets another), with private HOME,
// XDG and runtime folders and a print server that does not exist, so that no
// test touches the user's settings, MIME database, running instance or
// printers. gtest_discover_tests runs the binary without the test
// environment, hence the defaults here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "platform/qt/window_host.h"

namespace {

void UsePrivateFolder(const QTemporaryDir& root, const char* variable, const char* name) {
  const QString path = root.filePath(QString::fromUtf8(name));
  QDir().mkpath(path);
  QFile::setPermissions(path,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv(variable, path.toLocal8Bit());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir root;
  UsePrivateFolder(root, "HOME", "home");
  UsePrivateFolder(root, "XDG_CONFIG_HOME", "config");
  UsePrivateFolder(root, "XDG_DATA_HOME", "data");
  UsePrivateFolder(root, "XDG_CACHE_HOME", "cache");
  UsePrivateFolder(root, "XDG_RUNTIME_DIR", "runtime");
  qputenv("CUPS_SERVER", root.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit());
  win::PinDisplaySettingsBeforeApplication();
  QApplication application(argc, argv);
  win::PinDisplaySettingsAfterApplication();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
