// The desktop clipboard port through the program's TClipboard, on the
// offscreen platform's in-process clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/api/desktop_clipboard.h"
#include "platform/base/windows_types.h"
#include "platform/host/encoding.h"

namespace {

using namespace win;

// The fixture's port_ stays closed until a TClipboard is built on it or a test calls
// OpenClipboard, while Desktop() stands for the other program and reaches the same clipboard past
// the port.
class DesktopClipboard : public ::testing::Test {
 protected:
  // The application's clipboard outlives each test, so text left by one would otherwise show up in
  // the next.
  void SetUp() override { QGuiApplication::clipboard()->clear(); }
  QClipboard& Desktop() { return *QGuiApplication::clipboard(); }
  TQtClipboard port_;
};

TEST_F(DesktopClipboard, ReadsOtherProgramsTextAsCp932WithCrLf) {
  Desktop().setText("組\t番\n1\t2\n");
  TClipboard clipboard(port_);
  ASSERT_TRUE(clipboard.IsClipboardFormatAvailable(CF_TEXT));
  // Both LF ends must come back as CR LF, while the tab between the cells passes through as it is.
  EXPECT_EQ(clipboard.GetClipboardData(CF_TEXT), Utf8ToCp932("組\t番\r\n1\t2\r\n"));
}

TEST_F(DesktopClipboard, WritesUtf8WithLfForOtherPrograms) {
  {
    TClipboard clipboard(port_);
    ASSERT_TRUE(clipboard.EmptyClipboard());
    // The text starts and ends with CR LF, so a conversion that missed a line end at either edge
    // would show. The desktop is read after the inner scope has ended, once the clipboard is
    // closed again.
    ASSERT_TRUE(clipboard.SetClipboardData(CF_TEXT, Utf8ToCp932("\r\n素点合計\t評価\r\n")));
  }
  EXPECT_EQ(Desktop().text().toStdString(), "\n素点合計\t評価\n");
}

TEST_F(DesktopClipboard, EmptyingLeavesNoText) {
  Desktop().setText("x");
  TClipboard clipboard(port_);
  ASSERT_TRUE(clipboard.EmptyClipboard());
  EXPECT_FALSE(clipboard.IsClipboardFormatAvailable(CF_TEXT));
  // No text is nullopt, which is not the same answer as an empty string.
  EXPECT_EQ(clipboard.GetClipboardData(CF_TEXT), std::nullopt);
  EXPECT_FALSE(port_.IsTextAvailable());
}

TEST_F(DesktopClipboard, AnotherPartyCannotOpenItWhileItIsOpen) {
  TQtClipboard other;
  {
    TClipboard clipboard(port_);
    // The open state is shared by separate port objects: a refused open makes the TClipboard
    // constructor throw, and the port that already holds the clipboard cannot open it a second
    // time either.
    EXPECT_THROW(TClipboard{other}, TXClipboard);
    EXPECT_FALSE(port_.OpenClipboard());
  }
  EXPECT_NO_THROW(TClipboard{other});
}

TEST_F(DesktopClipboard, ChangesNothingWhileClosed) {
  Desktop().setText("kept");
  EXPECT_FALSE(port_.SetText("x"));
  EXPECT_FALSE(port_.EmptyClipboard());
  // Reading while closed gives an empty string although text is there. Only the availability query
  // answers without an open clipboard.
  EXPECT_EQ(port_.GetText(), "");
  EXPECT_TRUE(port_.IsTextAvailable());
  EXPECT_EQ(Desktop().text(), QString("kept"));
}

TEST_F(DesktopClipboard, AClosedPartyLeavesItFree) {
  auto party = std::make_unique<TQtClipboard>();
  ASSERT_TRUE(party->OpenClipboard());
  // The port is destroyed while still open, with no close call. Its destruction has to release the
  // shared open state, or the next open would throw.
  party.reset();
  EXPECT_NO_THROW(TClipboard{port_});
}

// Text handed out in parts is GetText's text byte for byte, whether the
// clipboard offers typed UTF-8 bytes, which QMimeData::text() prefers to its
// plain text (taken as they are), or only plain text (taken through QString).
struct TOfferedText {
  const char* name;
  // Null and empty differ here: typed_empty holds QByteArray(""), which is not null, so the typed
  // format is still offered with no bytes in it.
  QByteArray utf8Bytes;  // offered as text/plain;charset=utf-8 unless null
  QString plainText;     // offered as text/plain
};

void PrintTo(const TOfferedText& c, std::ostream* out) { *out << c.name; }

std::vector<TOfferedText> OfferedTexts() {
  const QByteArray sheet("\xE4\xB8\xAD\xE9\x96\x93\t\xE6\x9C\x9F\n50\t50\n40\t45\n");
  const QString other = QStringLiteral("plain\n");
  // The explicit length 7 in the NUL row keeps the NUL in the middle and also takes in the
  // literal's own terminator, so that text ends in a NUL as well. The invalid row has a cut-off
  // three-byte sequence, a byte UTF-8 never uses and an encoded surrogate.
  return {
      {"typed_utf8", sheet, other},
      {"typed_utf8_with_crlf_and_unencodable", QByteArray("a\r\n\xC3\xA9\n\xF0\x9F\x98\x80\n"),
       other},
      {"typed_utf8_with_nul", QByteArray("a\nb\0c\n", 7), other},
      {"typed_utf8_with_byte_order_mark", QByteArray("\xEF\xBB\xBFx\n"), other},
      {"typed_invalid_utf8", QByteArray("a\xE3\x81\nb\xFF\n\xED\xA0\x80\n"), other},
      {"typed_empty", QByteArray(""), other},
      {"plain_only", QByteArray(), QString::fromUtf8(sheet)},
  };
}

class DesktopClipboardParts : public testing::TestWithParam<TOfferedText> {};

TEST_P(DesktopClipboardParts, JoinToGetTextsText) {
  const TOfferedText& c = GetParam();
  // The clipboard takes ownership in setMimeData, so the test must not delete this object.
  auto* offered = new QMimeData;
  if (!c.utf8Bytes.isNull()) offered->setData("text/plain;charset=utf-8", c.utf8Bytes);
  offered->setText(c.plainText);
  QGuiApplication::clipboard()->setMimeData(offered);
  TQtClipboard port;
  TClipboard clipboard(port);
  const std::optional<std::string> whole = clipboard.GetClipboardData(CF_TEXT);
  ASSERT_TRUE(whole.has_value());
  // One byte is less than a multibyte character, and 4096 is more than any whole text here. Each
  // size starts from a new source, since reading runs a source to its end.
  for (std::size_t partBytes : {1, 4, 4096}) {
    std::unique_ptr<TTextSource> source = clipboard.GetClipboardDataSource(CF_TEXT);
    ASSERT_NE(source, nullptr);
    std::string text;
    while (!source->AtEnd()) source->AppendPart(text, partBytes);
    EXPECT_EQ(text, *whole) << "parts of " << partBytes << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(Offers, DesktopClipboardParts, testing::ValuesIn(OfferedTexts()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
