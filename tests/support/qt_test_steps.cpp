/*
 * Brings windows to a settled state, shown and with their posted events handled, before a test
 * looks at them.
 */
#include "qt_test_steps.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtTest/QTest>

#include "platform/api/window.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"

std::string Cp932(const char* utf8) { return win::Utf8ToCp932(utf8); }

void DeliverPosted() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
}

void CreateAndShow(win::TWindow& window) {
  // A failed ASSERT leaves only this function; the calling test carries on unless it checks for
  // the failure itself.
  ASSERT_TRUE(window.Create());
  window.Show(win::SW_SHOW);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ToWidget(window.GetHandle())));
  DeliverPosted();
}
