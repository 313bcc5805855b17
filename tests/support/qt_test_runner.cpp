// The runner of the Qt suites: one shared QApplication on the offscreen
// platform (unless a test run sets another), whose clipboard lives in the
// process, with the display settings the layer pins.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/window_host.h"
#include "test_runner.h"

int RunAllTests(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  win::PinDisplaySettingsBeforeApplication();
  QApplication application(argc, argv);
  win::PinDisplaySettingsAfterApplication();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
