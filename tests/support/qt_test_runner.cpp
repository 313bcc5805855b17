// The runner of the Qt suites: one shared QApplication on the offscreen
// platform (unless a test run sets another), whose clipboard lives in the
// process, with the display settings the layer pins, and the printing module
// from the build. The device scale is 1 whatever the desktop asks, unless the
// run sets DAZEZED_TEST_DEVICE_SCALE.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/printer/printing_module_loader.h"
#include "platform/qt/window_host.h"
#include "test_runner.h"

int RunAllTests(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", qEnvironmentVariable("DAZEZED_TEST_DEVICE_SCALE", "1").toUtf8());
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("GDK_SCALE");
  win::PinDisplaySettingsBeforeApplication();
  QApplication application(argc, argv);
  win::PinDisplaySettingsAfterApplication();
  win::SetPrintingModuleFolder(DAZEZED_PRINTING_MODULE_FOLDER);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
