/*
 * Checks how an edit control applies its text limit, counted in CP932 bytes, to typed and pasted
 * text, and which character messages a class derived from TEdit receives. The fixture creates a
 * dialog without running it, binds a win::TEdit to its one control and keeps the QLineEdit
 * beneath. Input goes to that widget and the outcome is mostly read back through the TEdit,
 * converted to UTF-8 for comparison. Further tests change the moment at which the limit is given:
 * before the window exists, or after.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "case_names.h"
#include "dialog_script.h"
#include "platform/api/controls.h"
#include "platform/api/dialog.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"

namespace {

using case_names::PrintTo;

constexpr int kEditId = 101;
const std::string kDialogFont = win::Utf8ToCp932("ＭＳ Ｐゴシック");

const win::TDialogTemplate kEditTemplate{
    "EDIT_PROBE",
    "edit",
    120,
    40,
    kDialogFont,
    9,
    0,
    {{win::TControlKind::Edit, kEditId, {}, 10, 10, 100, 12, win::kBorder | win::kTabStop}},
};

// A dialog with one edit, created but not run, so the edit can be typed into.
class EditLimit : public testing::Test {
 protected:
  // Members are built in the order they are declared, so dialog has to stay above edit, which is
  // given its address.
  EditLimit() : dialog(nullptr, kEditTemplate), edit(&dialog, kEditId) {}
  void SetUp() override {
    ASSERT_TRUE(dialog.Create());
    dialog.Show(win::SW_SHOW);
    // Can only be fetched after Create, since the edit has no handle before that.
    line = qobject_cast<QLineEdit*>(ToWidget(edit.GetHandle()));
    ASSERT_NE(line, nullptr);
  }
  std::string Text() const { return win::Cp932ToUtf8(edit.GetText()); }
  // Goes through the clipboard and Ctrl+V, the way a user's paste does, and so overwrites what the
  // clipboard held.
  void Paste(const std::string& utf8) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
  }

  win::TDialog dialog;
  win::TEdit edit;
  QLineEdit* line = nullptr;
};

struct TLimitCase {
  const char* name;
  // Counts one byte more than the text may hold; 0 means no limit.
  unsigned textLimit;
  std::string before;  // the edit's text, the cursor at its end unless `cursor` says
  int cursor;          // −1: at the end
  std::string typed;   // typed character by character
  std::string pasted;  // then pasted at once
  std::string after;
};

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// A limit of 6 lets 5 bytes in; a double-byte character is 2 bytes, a
// half-width katakana 1.
const TLimitCase kLimitCases[] = {
    {"AsciiStopsAtTheLimit", 6, "", -1, "abcdefg", "", "abcde"},
    {"ADoubleByteCharacterThatWouldPassIsRefused", 6, "", -1, "abcdあ", "", "abcd"},
    {"ADoubleByteCharacterThatJustFitsIsTaken", 6, "", -1, "abcあ", "", "abcあ"},
    {"HalfWidthKatakanaIsOneByte", 6, "", -1, "ｱｲｳｴｵｶ", "", "ｱｲｳｴｵ"},
    {"APasteIsCutAtACharacterBoundary", 6, "a", -1, "", "あいう", "aあい"},
    {"APasteInsideKeepsTheTextAfterTheCursor", 6, "ab", 1, "", "あいう", "aあb"},
    {"ALimitOf127Takes126Bytes", 127, "", -1, "", Repeat("あ", 62) + "いうa",
     Repeat("あ", 62) + "い"},
    {"NoLimitTakesEverything", 0, "", -1, "", Repeat("あ", 100), Repeat("あ", 100)},
};

// Uses WithParamInterface because EditLimit already derives from testing::Test.
class EditLimitCases : public EditLimit, public testing::WithParamInterface<TLimitCase> {};

}  // namespace

TEST_P(EditLimitCases, CountsCp932BytesAndNeverSplitsACharacter) {
  const TLimitCase& c = GetParam();
  edit.SetTextLimit(c.textLimit);
  // Set on the widget directly, which leaves the cursor at the end; a case that needs it elsewhere
  // moves it afterwards.
  line->setText(QString::fromStdString(c.before));
  if (c.cursor >= 0) line->setCursorPosition(c.cursor);
  TypeText(line, QString::fromStdString(c.typed));
  // With "ab" and the cursor at 1, three of the five bytes are free: あ takes two, い no longer
  // fits, and the result is "aあb". With a limit of 127, 62 あ take 124 bytes and い makes 126, so
  // the paste stops before う.
  if (!c.pasted.empty()) Paste(c.pasted);
  EXPECT_EQ(Text(), c.after);
  if (c.textLimit > 0) {
    EXPECT_LE(edit.GetText().size(), c.textLimit - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, EditLimitCases, testing::ValuesIn(kLimitCases),
                         case_names::ByName());

TEST_F(EditLimit, TheLimitGivenAtConstructionHoldsOnceBound) {
  win::TDialog other(nullptr, kEditTemplate);
  // A limit of 4 leaves 3 bytes: "a" takes one and あ two, so い is refused.
  win::TEdit limited(&other, kEditId, 4);
  EXPECT_EQ(limited.GetHandle(), nullptr) << "no window yet";
  ASSERT_TRUE(other.Create());
  auto* otherLine = qobject_cast<QLineEdit*>(ToWidget(limited.GetHandle()));
  ASSERT_NE(otherLine, nullptr);
  TypeText(otherLine, QStringLiteral("aあい"));
  EXPECT_EQ(win::Cp932ToUtf8(limited.GetText()), "aあ");
}

TEST_F(EditLimit, AnEditMadeAfterTheDialogsWindowTakesItsLimitAtOnce) {
  // The dialog already has its window, so no later Create will pass the limit on; the constructor
  // itself has to apply it. A limit of 3 leaves room for "ab".
  win::TEdit late(&dialog, kEditId, 3);
  TypeText(ToWidget(late.GetHandle()), QStringLiteral("abc"));
  EXPECT_EQ(late.GetText(), "ab");
}

TEST_F(EditLimit, TextSetByTheProgramIsNotLimitedAndComesBackAsCp932) {
  edit.SetTextLimit(6);
  // Eight double-byte characters make 16 bytes, well past the 5 that the limit would let a user
  // type.
  const std::string text = win::Utf8ToCp932("使用者の長い名前");
  edit.SetText(text);
  EXPECT_EQ(edit.GetText(), text);
  EXPECT_EQ(line->text(), QStringLiteral("使用者の長い名前"));
}

namespace {

// Records the character messages it gets, with the edit's text at that time.
class TCharRecorder : public win::TEdit {
 public:
  using TEdit::TEdit;
  std::vector<unsigned> keys;
  std::vector<std::string> textsSeen;

 protected:
  // Reads the text during the message, so textsSeen shows whether the edit had already changed
  // when it was told.
  void EvChar(unsigned key, unsigned, unsigned) override {
    keys.push_back(key);
    textsSeen.push_back(win::Cp932ToUtf8(GetText()));
  }
};

}  // namespace

TEST(EditCharacters, EachTakenCharacterArrivesAfterTheEditTookItOncePerCp932Byte) {
  win::TDialog dialog(nullptr, kEditTemplate);
  TCharRecorder edit(&dialog, kEditId, 4);
  ASSERT_TRUE(dialog.Create());
  QWidget* line = ToWidget(edit.GetHandle());
  TypeText(line, QStringLiteral("aあ"));
  QTest::keyClick(line, Qt::Key_Backspace);
  QTest::keyClick(line, Qt::Key_Return);
  // あ is the two bytes 0x82 0xA0 in CP932 and so arrives as two messages, both seeing the finished
  // "aあ". Backspace is 0x08 and sees the text already shortened to "a".
  EXPECT_EQ(edit.keys, (std::vector<unsigned>{0x61, 0x82, 0xA0, 0x08}))
      << "Enter is the dialog's, not the edit's";
  EXPECT_EQ(edit.textsSeen, (std::vector<std::string>{"a", "aあ", "aあ", "a"}));
}
