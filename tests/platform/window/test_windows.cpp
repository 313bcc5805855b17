#include "test_windows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtTest/QTest>

#include "platform/encoding.h"
#include "platform/qt/hwnd_cast.h"

std::string Cp932(const char* utf8) { return win::Utf8ToCp932(utf8); }

TPaintRecorder::TPaintRecorder() : TFrameWindow(nullptr, "paint recorder") {
  Attr.x = 20;
  Attr.y = 30;
  Attr.w = 200;
  Attr.h = 150;
}

void TPaintRecorder::Paint(win::TDC& dc, bool erase, win::TRect& rect) {
  paints.push_back({rect, erase});
  if (onPaint) onPaint(dc);
}

void DeliverPosted() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
}

void CreateAndShow(win::TWindow& window) {
  ASSERT_TRUE(window.Create());
  window.Show(win::SW_SHOW);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ToWidget(window.GetHandle())));
  DeliverPosted();
}

QString ToWidgetTitle(const win::TWindow& window) {
  return ToWidget(window.GetHandle())->windowTitle();
}
