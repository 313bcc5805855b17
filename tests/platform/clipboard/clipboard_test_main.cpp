// Runs the clipboard tests in a QGuiApplication, offscreen unless told
// otherwise, in a home of their own.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "private_home.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TPrivateHome home;
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
