// The desktop clipboard port through the program's TClipboard, on the
// offscreen platform's in-process clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/desktop_clipboard.h"
#include "platform/encoding.h"
#include "platform/windows_types.h"

namespace {

using namespace win;

class DesktopClipboard : public ::testing::Test {
 protected:
  void SetUp() override { QGuiApplication::clipboard()->clear(); }
  QClipboard& Desktop() { return *QGuiApplication::clipboard(); }
  TQtClipboard port_;
};

TEST_F(DesktopClipboard, ReadsOtherProgramsTextAsCp932WithCrLf) {
  Desktop().setText("組\t番\n1\t2\n");
  TClipboard clipboard(port_);
  ASSERT_TRUE(clipboard.IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(clipboard.GetClipboardData(CF_TEXT), Utf8ToCp932("組\t番\r\n1\t2\r\n"));
}

TEST_F(DesktopClipboard, WritesUtf8WithLfForOtherPrograms) {
  {
    TClipboard clipboard(port_);
    ASSERT_TRUE(clipboard.EmptyClipboard());
    ASSERT_TRUE(clipboard.SetClipboardData(CF_TEXT, Utf8ToCp932("\r\n素点合計\t評価\r\n")));
  }
  EXPECT_EQ(Desktop().text().toStdString(), "\n素点合計\t評価\n");
}

TEST_F(DesktopClipboard, EmptyingLeavesNoText) {
  Desktop().setText("x");
  TClipboard clipboard(port_);
  ASSERT_TRUE(clipboard.EmptyClipboard());
  EXPECT_FALSE(clipboard.IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(clipboard.GetClipboardData(CF_TEXT), std::nullopt);
  EXPECT_FALSE(port_.IsTextAvailable());
}

TEST_F(DesktopClipboard, AnotherPartyCannotOpenItWhileItIsOpen) {
  TQtClipboard other;
  {
    TClipboard clipboard(port_);
    EXPECT_THROW(TClipboard{other}, TXClipboard);
    EXPECT_FALSE(port_.OpenClipboard());
  }
  EXPECT_NO_THROW(TClipboard{other});
}

TEST_F(DesktopClipboard, ChangesNothingWhileClosed) {
  Desktop().setText("kept");
  EXPECT_FALSE(port_.SetText("x"));
  EXPECT_FALSE(port_.EmptyClipboard());
  EXPECT_EQ(port_.GetText(), "");
  EXPECT_TRUE(port_.IsTextAvailable());
  EXPECT_EQ(Desktop().text(), QString("kept"));
}

TEST_F(DesktopClipboard, AClosedPartyLeavesItFree) {
  auto party = std::make_unique<TQtClipboard>();
  ASSERT_TRUE(party->OpenClipboard());
  party.reset();
  EXPECT_NO_THROW(TClipboard{port_});
}

}  // namespace
