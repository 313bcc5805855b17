// Runs the help tests headless on one shared QApplication, with private HOME
// and XDG folders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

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
  // gtest_discover_tests runs the binary without the test environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir root;
  UsePrivateFolder(root, "HOME", "home");
  UsePrivateFolder(root, "XDG_CONFIG_HOME", "config");
  UsePrivateFolder(root, "XDG_DATA_HOME", "data");
  UsePrivateFolder(root, "XDG_CACHE_HOME", "cache");
  UsePrivateFolder(root, "XDG_RUNTIME_DIR", "runtime");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
