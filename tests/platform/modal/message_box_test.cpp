// The real message box, driven headless: a zero timer finds the open box and
// presses its keys or buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QMessageBox>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/api/frame_window.h"
#include "platform/api/response_table.h"
#include "platform/base/windows_types.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"
#include "qt_modal_seam.h"
#include "support/case_names.h"

namespace {

using case_names::PrintTo;

using namespace win;

// The literals here are UTF-8, but the seam takes its texts in CP932; what the box then shows is
// compared as QString.
std::string Cp932(const char* utf8) { return Utf8ToCp932(utf8); }

// Runs `act` on the box once its nested loop runs; a box it leaves open is
// closed, so that a failed check cannot hang the test.
void WhenBoxOpens(std::function<void(QMessageBox&)> act) {
  // Must be queued before the test calls MessageBox, which does not return until the box is
  // answered; the timer fires inside that call.
  QTimer::singleShot(0, [act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      ADD_FAILURE() << "no message box open";
      return;
    }
    act(*box);
    // done() also closes a Yes/No box, which ignores close() because it has no button for Escape.
    if (box->isVisible()) box->done(0);
  });
}

// buttons() does not promise the order on screen, so the buttons are sorted by their global x
// position. The box must be shown and laid out by then, which holds inside WhenBoxOpens.
QStringList LabelsLeftToRight(const QMessageBox& box) {
  QList<QAbstractButton*> buttons = box.buttons();
  std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
    return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
  });
  QStringList labels;
  for (QAbstractButton* button : buttons) labels << button->text();
  return labels;
}

// The label must match in full, mnemonic included: "はい(&Y)", not "はい". A missing button is a test
// failure and gives nullptr, which callers have to check.
QAbstractButton* Labelled(const QMessageBox& box, const QString& label) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == label) return button;
  }
  ADD_FAILURE() << "no button " << label.toStdString();
  return nullptr;
}

// Sends a real mouse click, so the button's own signal path answers the box. With no such button
// nothing is clicked, and WhenBoxOpens closes the box afterwards.
void Click(const QMessageBox& box, const QString& label) {
  if (QAbstractButton* button = Labelled(box, label)) QTest::mouseClick(button, Qt::LeftButton);
}

// `type` is the style passed to MessageBox; `labels` are the expected buttons from left to right,
// and `click` must be one of them. `answer` is the ID that MessageBox has to return for that
// click.
struct TButtonSetCase {
  const char* name;
  unsigned type;
  QStringList labels;
  QMessageBox::Icon icon;
  const char* click;
  int answer;
};

class MessageBoxButtonSet : public ::testing::TestWithParam<TButtonSetCase> {};

// The checks run inside the MessageBox call, while the box is open; the answer is compared after
// it returns. The text begins with an ideographic space, which must reach the box untrimmed.
TEST_P(MessageBoxButtonSet, ShowsTheSetInOrderAndAnswersTheClickedButton) {
  const TButtonSetCase& c = GetParam();
  WhenBoxOpens([&c](QMessageBox& box) {
    EXPECT_EQ(box.text(), QString("　データを転送しますか?"));
    EXPECT_EQ(box.windowTitle(), QString("ノクサの終了"));
    EXPECT_EQ(box.icon(), c.icon);
    EXPECT_EQ(LabelsLeftToRight(box), c.labels);
    Click(box, c.click);
  });
  TQtModalSeam seam;
  EXPECT_EQ(
      seam.MessageBox(nullptr, Cp932("　データを転送しますか?"), Cp932("ノクサの終了"), c.type),
      c.answer);
}

// The rows vary the icon along with the buttons, for instance MB_ICONSTOP to Critical and
// MB_ICONEXCLAMATION to Warning. The row with Help clicks OK, since Help leaves the box open and
// gives no answer.
INSTANTIATE_TEST_SUITE_P(ButtonSets, MessageBoxButtonSet,
                         ::testing::Values(TButtonSetCase{"Ok",
                                                          MB_OK | MB_ICONINFORMATION,
                                                          {"OK"},
                                                          QMessageBox::Information,
                                                          "OK",
                                                          IDOK},
                                           TButtonSetCase{"OkCancel",
                                                          MB_OKCANCEL | MB_ICONSTOP,
                                                          {"OK", "キャンセル"},
                                                          QMessageBox::Critical,
                                                          "キャンセル",
                                                          IDCANCEL},
                                           TButtonSetCase{"YesNo",
                                                          MB_YESNO | MB_ICONQUESTION,
                                                          {"はい(&Y)", "いいえ(&N)"},
                                                          QMessageBox::Question,
                                                          "いいえ(&N)",
                                                          IDNO},
                                           TButtonSetCase{"YesNoCancel",
                                                          MB_YESNOCANCEL | MB_ICONQUESTION,
                                                          {"はい(&Y)", "いいえ(&N)", "キャンセル"},
                                                          QMessageBox::Question,
                                                          "はい(&Y)",
                                                          IDYES},
                                           TButtonSetCase{"OkWithHelp",
                                                          MB_OK | MB_ICONEXCLAMATION | MB_HELP,
                                                          {"OK", "ヘルプ(&H)"},
                                                          QMessageBox::Warning,
                                                          "OK",
                                                          IDOK}),
                         case_names::ByName());

// The families Qt draws a widget's text in, as laid out in the widget's font.
QSet<QString> DrawingFamilies(const QWidget& widget, const QString& text) {
  // widget.font() names just the font asked for. Laying the text out makes Qt choose fonts per
  // character, fallbacks included, and the glyph runs tell which ones it took.
  QTextLayout layout(text, widget.font());
  layout.beginLayout();
  // The loop has no body because creating the lines is the whole work: glyphRuns() covers only
  // text that has been put into lines. createLine() returns an invalid line once the text is used
  // up.
  while (layout.createLine().isValid()) {
  }
  layout.endLayout();
  QSet<QString> families;
  for (const QGlyphRun& run : layout.glyphRuns()) families << run.rawFont().familyName();
  return families;
}

// Digits after Japanese text are not left to a fallback font: the message and
// the buttons are drawn in the box's one font, which has every character.
TEST(MessageBoxFont, DrawsEveryCharacterOfItsTextsInOneFont) {
  // Mixes ASCII digits and spaces with kanji, kana and full-width punctuation, so a font lacking
  // one of these groups would add a second family.
  const QString message("1000 点満点は処理出来ません。620 点満点以下で実行して下さい。");
  WhenBoxOpens([&message](QMessageBox& box) {
    // The object name QMessageBox gives the label that holds its text.
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->text(), message);
    const QSet<QString> families = DrawingFamilies(*label, message);
    EXPECT_EQ(families.size(), 1) << QStringList(families.values()).join(", ").toStdString();
    for (const QAbstractButton* button : box.buttons()) {
      // Compares with the message's set, not just its size: a button drawn in a single but
      // different font fails too.
      EXPECT_EQ(DrawingFamilies(*button, button->text()), families) << button->text().toStdString();
    }
  });
  // No button is pressed in the lambda, so WhenBoxOpens ends the box and the return value has no
  // meaning here.
  TQtModalSeam().MessageBox(nullptr, Utf8ToCp932(message.toStdString()), Cp932("読込みミス"),
                            MB_YESNO | MB_ICONEXCLAMATION);
}

// Zero can stand for "no answer" because none of the button IDs is 0.
struct TEscapeCase {
  const char* name;
  unsigned type;
  int answer;  // 0: Escape and the close box leave the box open
};

class MessageBoxEscape : public ::testing::TestWithParam<TEscapeCase> {};

// Escape is tried first, then the window's close request. If the box survives both, Yes is
// clicked, so that MessageBox returns IDYES and the last branch can tell a refused Escape from an
// answered one.
TEST_P(MessageBoxEscape, AnswersCancelWhereThereIsOne) {
  const TEscapeCase& c = GetParam();
  bool stayedOpen = false;
  WhenBoxOpens([&stayedOpen](QMessageBox& box) {
    QTest::keyClick(&box, Qt::Key_Escape);
    // A box that Escape closed has its answer already; `stayedOpen` remains false and is not
    // checked for those cases.
    if (!box.isVisible()) return;
    box.close();
    stayedOpen = box.isVisible();
    // Reached only when there is no way to cancel, which among these cases is the Yes/No box, so
    // the button exists.
    Click(box, "はい(&Y)");
  });
  const int answer = TQtModalSeam().MessageBox(nullptr, Cp932("　保存しますか？"), "", c.type);
  if (c.answer) {
    EXPECT_EQ(answer, c.answer);
  } else {
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(answer, IDYES);
  }
}

// With OK as the sole button, Escape answers IDOK although there is no Cancel. Yes/No offers no
// neutral answer, so it must be decided by a button.
INSTANTIATE_TEST_SUITE_P(EscapeKey, MessageBoxEscape,
                         ::testing::Values(TEscapeCase{"OkAnswersOk", MB_OK, IDOK},
                                           TEscapeCase{"OkCancel", MB_OKCANCEL, IDCANCEL},
                                           TEscapeCase{"YesNoCancel", MB_YESNOCANCEL, IDCANCEL},
                                           TEscapeCase{"YesNoHasNoEscape", MB_YESNO, 0}),
                         case_names::ByName());

// A key event as the platform delivers it to a window, shortcuts first.
void SendKey(QWidget& window, QEvent::Type type, int key, bool repeat) {
  // Goes through the window handle, so `window` must be a top-level widget whose native window
  // exists, as it does after being shown. `repeat` sets the event's auto-repeat flag.
  QTest::simulateEvent(window.windowHandle(), type == QEvent::KeyPress, key, Qt::NoModifier,
                       QString(), repeat);
}

// A key that went down before the box opened and was never released, as
// when a synthetic Return closes the box before its release arrives: the X
// server repeats it into the next box, which must not take that as its answer.
TEST(MessageBoxKeys, RepeatsOfAKeyPressedBeforeTheBoxOpenedAnswerNothing) {
  TFrameWindow owner(nullptr, "owner");
  ASSERT_TRUE(owner.Create());
  owner.Show(SW_SHOW);
  // Pressed in the owner and deliberately not released, so Return counts as held down when the box
  // opens.
  SendKey(*ToWidget(owner.GetHandle()), QEvent::KeyPress, Qt::Key_Return, false);
  bool openAfterRepeats = false;
  WhenBoxOpens([&openAfterRepeats](QMessageBox& box) {
    // Auto-repeat arrives as pairs of release and press, both flagged as repeats. The releases
    // therefore must not make the box believe that the key has come up.
    for (int i = 0; i < 3; ++i) {
      SendKey(box, QEvent::KeyRelease, Qt::Key_Return, true);
      SendKey(box, QEvent::KeyPress, Qt::Key_Return, true);
    }
    openAfterRepeats = box.isVisible();
    // A fresh press must still work, or a box deaf to all keys would pass. Escape gives IDCANCEL,
    // whereas a Return taken as an answer would give IDYES.
    SendKey(box, QEvent::KeyPress, Qt::Key_Escape, false);
  });
  const int answer = TQtModalSeam().MessageBox(
      owner.GetHandle(), Cp932("　評価段階が変更されています。保存しますか？"), "",
      MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_TRUE(openAfterRepeats);
  EXPECT_EQ(answer, IDCANCEL);
}

// A key pressed in the box answers it at once, and so does its next press
// in the next box after a release.
TEST(MessageBoxKeys, APressInTheBoxAnswersIt) {
  // The second round shows that nothing remembered about Return in the first box blocks it in the
  // next.
  for (int round = 0; round < 2; ++round) {
    WhenBoxOpens([](QMessageBox& box) {
      // The press alone answers the box. The release is sent all the same, so that the key is up
      // again before the next round.
      SendKey(box, QEvent::KeyPress, Qt::Key_Return, false);
      SendKey(box, QEvent::KeyRelease, Qt::Key_Return, false);
    });
    EXPECT_EQ(TQtModalSeam().MessageBox(nullptr, Cp932("　保存しますか？"), "", MB_YESNOCANCEL),
              IDYES)
        << "round " << round;
  }
}

// A window of the layer that counts the WM_HELP it gets and the paints that
// reach the screen while no box is open.
class TOwnerWindow : public TFrameWindow {
 public:
  TOwnerWindow() : TFrameWindow(nullptr, "owner") {}
  int helpRequests = 0;
  static const TResponseTable responseTable;

 protected:
  const TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  // Stands in for the window's own handling of WM_HELP, so the count is the number of messages
  // that arrived.
  LRESULT EvHelp(WPARAM, LPARAM) {
    ++helpRequests;
    return 0;
  }
};

// Linked to the table of TFrameWindow, so that WM_HELP is added to the messages the base class
// handles and does not replace them.
const TResponseTable TOwnerWindow::responseTable{&TFrameWindow::responseTable,
                                                 {OnMessage(WM_HELP, &TOwnerWindow::EvHelp)}};

// Installed on a widget, it counts that widget's paint events while no modal widget is active. It
// returns false, so the widget still gets every event and paints as usual.
struct TPaintsWithoutBox : QObject {
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !QApplication::activeModalWidget()) ++count;
    return false;
  }
};

TEST(MessageBoxOwner, HelpSendsWmHelpToTheOwnerAndKeepsTheBoxOpen) {
  TOwnerWindow owner;
  ASSERT_TRUE(owner.Create());
  owner.Show(SW_SHOW);
  bool openAfterHelp = false;
  int helpRequestsWhileOpen = 0;
  WhenBoxOpens([&](QMessageBox& box) {
    EXPECT_EQ(box.parentWidget(), ToWidget(owner.GetHandle())->window());
    Click(box, "ヘルプ(&H)");
    openAfterHelp = box.isVisible();
    // Copied while the box is open, to prove that WM_HELP is sent at the click and not after the
    // box closes. The later check of the total shows that closing with OK sends no second one.
    helpRequestsWhileOpen = owner.helpRequests;
    Click(box, "OK");
  });
  const int answer = TQtModalSeam().MessageBox(
      owner.GetHandle(), Cp932("　クリップボードに有効なデータがありません。"), Cp932("読込みミス"),
      MB_ICONEXCLAMATION | MB_HELP);
  EXPECT_TRUE(openAfterHelp);
  EXPECT_EQ(helpRequestsWhileOpen, 1);
  EXPECT_EQ(owner.helpRequests, 1);
  EXPECT_EQ(answer, IDOK);
}

TEST(MessageBoxOwner, WindowsPutTheirDrawingOnTheScreenBeforeTheBoxOpens) {
  TOwnerWindow window;
  ASSERT_TRUE(window.Create());
  window.Show(SW_SHOW);
  // Lets the paints caused by showing the window happen before the filter is installed; they would
  // be counted otherwise.
  QCoreApplication::processEvents();
  TPaintsWithoutBox paints;
  ToWidget(window.GetHandle())->installEventFilter(&paints);
  // Starts at -1 so that a lambda that never ran differs from a box that opened without a paint,
  // which gives 0.
  int paintsWhenOpen = -1;
  WhenBoxOpens([&paintsWhenOpen, &paints](QMessageBox& box) {
    paintsWhenOpen = paints.count;
    Click(box, "OK");
  });
  // The window is not passed as owner, and nothing in the test asks it to repaint after the filter
  // is installed. The one expected paint thus comes from the MessageBox call itself, before its
  // box becomes active.
  TQtModalSeam().MessageBox(nullptr, Cp932("　不正なデータです。"), Cp932("データ・エラー"),
                            MB_OK | MB_ICONSTOP);
  ToWidget(window.GetHandle())->removeEventFilter(&paints);
  EXPECT_EQ(paintsWhenOpen, 1);
}

}  // namespace
