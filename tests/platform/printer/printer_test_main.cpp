// Runs the printer tests headless, with private HOME and XDG folders and a
// print server that does not exist, so that no printer of the machine is seen.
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
  UsePrivateFolder(root, "XDG_RUNTIME_DIR", "runtime");
  qputenv("CUPS_SERVER", root.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit());
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
