/*
 * Runs win::TDialog and its control objects on real Qt widgets and checks each outcome from both
 * sides, through the win API and on the widget beneath. Modal tests queue steps on a TDialogScript
 * with Then and call Execute, which runs the dialog while the steps act on it, so some step has to
 * end the dialog. Tests that need no event loop call Create and look at the widgets directly.
 * TProbeDialog carries what happened inside the loop out to the assertions that follow it, in its
 * commands list, its count of CanClose calls and its edit.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "case_names.h"
#include "dialog_script.h"
#include "platform/api/controls.h"
#include "platform/api/dialog.h"
#include "platform/api/frame_window.h"
#include "platform/api/gdi_objects.h"
#include "platform/api/system_metrics.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"

namespace {

using case_names::PrintTo;

using win::TControlKind;

constexpr int kEditId = 101;
constexpr int kHelpId = 9;

// Has to stay ahead of kProbeTemplate: objects at namespace scope in one file are initialised in
// the order they are defined, and the template uses this string.
const std::string kDialogFont = win::Utf8ToCp932("ＭＳ Ｐゴシック");

// The order of the controls matters to the tests. The edit comes first and so is the first tab
// stop, which the focus test expects. The icon comes last, because AMissingIconDrawsNothing
// renames controls.back(), and it is the one control that shows up as a QLabel. The dialog's own
// style is 0, which is what leaves out the system menu.
const win::TDialogTemplate kProbeTemplate{
    "PROBE_DIALOG",
    "probe",
    160,
    60,
    kDialogFont,
    9,
    0,
    {
        {TControlKind::Edit, kEditId, {}, 10, 10, 80, 12, win::kBorder | win::kTabStop},
        {TControlKind::DefaultPushButton, win::IDOK, "OK", 10, 36, 40, 14, win::kTabStop},
        {TControlKind::PushButton, win::IDCANCEL, "Cancel", 60, 36, 40, 14, win::kTabStop},
        {TControlKind::PushButton, kHelpId, "Help", 110, 36, 40, 14, win::kTabStop},
        {TControlKind::Icon, -1, "PROBE_ICON", 120, 4},
    },
};

// Records what reaches it; CanClose answers as told.
class TProbeDialog : public win::TDialog {
 public:
  // The edit is tied to its id here, before any window exists; it gets a handle once the dialog
  // creates its controls.
  explicit TProbeDialog(win::TWindow* parent = nullptr,
                        const win::TDialogTemplate& t = kProbeTemplate)
      : TDialog(parent, t), edit(this, kEditId) {}

  bool allowClose = true;
  int canCloseCalls = 0;
  // Command ids in order of arrival. An id is noted before the base class acts on it, so a command
  // that CanClose then refuses is listed too.
  std::vector<int> commands;
  // Noted during SetupWindow, since after Execute the edit has no window left to ask.
  bool editBoundInSetup = false;
  win::TEdit edit;

  static const win::TResponseTable responseTable;

 protected:
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }
  // The base runs first, so the edit is asked for its window and given its text after TDialog's
  // own setup is done.
  void SetupWindow() override {
    TDialog::SetupWindow();
    editBoundInSetup = edit.IsWindow();
    edit.SetText(win::Utf8ToCp932("初期値"));
  }
  // Counts refusals as well as consents, so a test can tell a refused close from one that was
  // never asked for.
  bool CanClose() override {
    ++canCloseCalls;
    return allowClose;
  }
  void CmOk() override {
    commands.push_back(win::IDOK);
    TDialog::CmOk();
  }
  void CmCancel() override {
    commands.push_back(win::IDCANCEL);
    TDialog::CmCancel();
  }

 private:
  // Does not end the dialog, so a test that fires Help has to end it in another way.
  void CmHelp() { commands.push_back(kHelpId); }
};

// Names TDialog's table as the one to carry on from and adds a single entry for Help; OK and
// Cancel reach the probe through the virtual CmOk and CmCancel instead.
const win::TResponseTable TProbeDialog::responseTable{
    &win::TDialog::responseTable, {win::OnCommand(kHelpId, &TProbeDialog::CmHelp)}};

// One way of giving input, the commands it should cause and the value Execute should return. A
// result of kHelpId tells the test to end the dialog itself.
struct TInputCase {
  const char* name;
  std::function<void(TProbeDialog&)> act;
  std::vector<int> commands;  // what reached the dialog, in order
  int result;
};

QWidget* Edit(TProbeDialog& d) { return Item(d, kEditId); }

const TInputCase kInputCases[] = {
    {"EnterInTheEditFiresTheDefaultButton",
     [](TProbeDialog& d) { PressKey(Edit(d), Qt::Key_Return); },
     {win::IDOK},
     win::IDOK},
    {"KeypadEnterToo",
     [](TProbeDialog& d) { PressKey(Edit(d), Qt::Key_Enter); },
     {win::IDOK},
     win::IDOK},
    {"EscapeIsCancel",
     [](TProbeDialog& d) { PressKey(Edit(d), Qt::Key_Escape); },
     {win::IDCANCEL},
     win::IDCANCEL},
    {"CloseBoxIsCancel",
     [](TProbeDialog& d) { ToWidget(d.GetHandle())->close(); },
     {win::IDCANCEL},
     win::IDCANCEL},
    {"ClickingOk", [](TProbeDialog& d) { Click(Item(d, win::IDOK)); }, {win::IDOK}, win::IDOK},
    {"EnterOnAFocusedButtonFiresThatButton",
     [](TProbeDialog& d) {
       // Focus moves first, so that Enter belongs to Help although the template makes OK the
       // default button.
       Item(d, kHelpId)->setFocus();
       PressKey(Item(d, kHelpId), Qt::Key_Return);
     },
     {kHelpId},
     kHelpId},
    {"EnterFiresTheDefaultIdTheProgramSets",
     [](TProbeDialog& d) {
       // The template still names OK as the default; the id set at run time has to win over it.
       d.SetDefaultId(kHelpId);
       PressKey(Edit(d), Qt::Key_Return);
     },
     {kHelpId},
     kHelpId},
    {"EnterDoesNothingWhileTheDefaultButtonIsDisabled",
     [](TProbeDialog& d) {
       // Enter should leave no trace here, and Escape then ends the loop. If Enter still reached
       // OK, IDOK would stand before IDCANCEL in the list.
       Item(d, win::IDOK)->setEnabled(false);
       PressKey(Edit(d), Qt::Key_Return);
       PressKey(Edit(d), Qt::Key_Escape);
     },
     {win::IDCANCEL},
     win::IDCANCEL},
};

class DialogInput : public testing::TestWithParam<TInputCase> {};

// Encodes a plain red image in memory, red being a colour that is easy to tell from the dialog's
// background.
QByteArray RedPng(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// Only a view: the QByteArray has to stay alive and unchanged for as long as the span is used.
std::span<const unsigned char> Bytes(const QByteArray& bytes) {
  return {reinterpret_cast<const unsigned char*>(bytes.data()),
          static_cast<std::size_t>(bytes.size())};
}

// A dialog with one bitmap static at 10, 10, 40 x 20 dialog units.
win::TDialogTemplate BitmapTemplate(unsigned style) {
  // The control's text is the name under which the bitmap is registered, and 50 is the id the
  // tests look it up by. The style goes to the control, not to the dialog.
  return {"BITMAP_PROBE",
          "bitmap",
          100,
          60,
          kDialogFont,
          9,
          0,
          {{TControlKind::Bitmap, 50, "PROBE_BITMAP", 10, 10, 40, 20, style}}};
}

}  // namespace

// Each case acts in the nested loop; Help does not end the dialog, so the
// test ends it afterwards with Help's id.
TEST_P(DialogInput, ReachesTheDialogAsCommands) {
  TProbeDialog dialog;
  TDialogScript script(dialog);
  script.Then([&] { GetParam().act(dialog); });
  // Queued as a second step, so the case's own input has been given before the dialog is ended.
  if (GetParam().result == kHelpId) script.Then([&] { dialog.EndDialog(kHelpId); });
  EXPECT_EQ(script.Execute(), GetParam().result);
  // Comparing the whole list catches an extra or repeated command as well as a missing one.
  EXPECT_EQ(dialog.commands, GetParam().commands);
  EXPECT_FALSE(dialog.IsWindow());
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogInput, testing::ValuesIn(kInputCases), case_names::ByName());

TEST(Dialog, ExecuteReturnsTheValueGivenToCloseWindow) {
  TProbeDialog dialog;
  TDialogScript script(dialog);
  script.Then([&] {
    EXPECT_TRUE(dialog.IsRunningModal());
    // The 7 is no command id, so it can only come back from Execute if CloseWindow's argument is
    // passed through. CanClose is asked once on the way.
    dialog.CloseWindow(7);
  });
  EXPECT_EQ(script.Execute(), 7);
  EXPECT_EQ(dialog.canCloseCalls, 1);
  EXPECT_FALSE(dialog.IsWindow());
  EXPECT_FALSE(dialog.edit.IsWindow()) << "the control goes with the dialog's window";
}

// The harness every dialog test leans on: a dialog left open ends with a
// failure instead of hanging the run.
TEST(DialogScriptWatchdog, ADialogLeftOpenFailsTheTestInsteadOfHanging) {
  TProbeDialog dialog;
  int result = 0;
  // The macro runs the block, catches the failure raised in it and passes only if there is exactly
  // one and its text contains "still open". The step does nothing, so the 20 ms limit is what ends
  // Execute.
  EXPECT_NONFATAL_FAILURE(
      {
        TDialogScript script(dialog, std::chrono::milliseconds(20));
        script.Then([] {});
        result = script.Execute();
      },
      "still open");
  EXPECT_EQ(result, TDialogScript::kTimedOut);
  EXPECT_FALSE(dialog.IsWindow());
}

TEST(Dialog, SetupWindowFindsTheControlsBoundAndTheFirstTabStopFocused) {
  TProbeDialog dialog;
  TDialogScript script(dialog);
  script.Then([&] {
    EXPECT_TRUE(dialog.editBoundInSetup);
    // The cast gives null if the control is not a QLineEdit. The ASSERT then leaves this step
    // only, before EndDialog, and the script's time limit ends the dialog.
    auto* edit = qobject_cast<QLineEdit*>(Edit(dialog));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("初期値"));
    // The same text is read twice: as Unicode from the widget and as CP932 bytes from the control
    // object.
    EXPECT_EQ(dialog.edit.GetText(), win::Utf8ToCp932("初期値"));
    EXPECT_EQ(FocusedItem(dialog), edit);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("初期値")) << "as a dialog selects it";
    dialog.EndDialog(win::IDOK);
  });
  EXPECT_EQ(script.Execute(), win::IDOK);
}

TEST(Dialog, CanCloseFalseKeepsItOpen) {
  TProbeDialog dialog;
  // Three attempts follow: OK and the first Escape are refused, and the second Escape passes once
  // allowClose is true. Each outcome is checked at the start of the next step, when the input
  // before it has been dealt with.
  dialog.allowClose = false;
  TDialogScript script(dialog);
  script.Then([&] { Click(Item(dialog, win::IDOK)); })
      .Then([&] {
        EXPECT_EQ(dialog.canCloseCalls, 1);
        EXPECT_TRUE(dialog.IsWindow());
        EXPECT_TRUE(ToWidget(dialog.GetHandle())->isVisible());
        PressKey(Edit(dialog), Qt::Key_Escape);
      })
      .Then([&] {
        EXPECT_EQ(dialog.canCloseCalls, 2);
        EXPECT_TRUE(dialog.IsWindow());
        dialog.allowClose = true;
        PressKey(Edit(dialog), Qt::Key_Escape);
      });
  EXPECT_EQ(script.Execute(), win::IDCANCEL);
  // The two refused commands are in the list as well, because the probe notes an id before
  // CanClose is asked.
  EXPECT_EQ(dialog.commands, (std::vector<int>{win::IDOK, win::IDCANCEL, win::IDCANCEL}));
}

TEST(Dialog, IsModalFixedInSizeAndWithoutSystemMenu) {
  TProbeDialog dialog;
  TDialogScript script(dialog);
  script.Then([&] {
    QWidget* widget = ToWidget(dialog.GetHandle());
    EXPECT_EQ(QApplication::activeModalWidget(), widget);
    // Equal minimum and maximum sizes are how a Qt window is kept at one size.
    EXPECT_EQ(widget->minimumSize(), widget->maximumSize()) << "not resizable";
    EXPECT_FALSE(widget->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(widget->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(widget->windowType(), Qt::Dialog);
    dialog.EndDialog(win::IDOK);
  });
  script.Execute();
}

TEST(Dialog, PaintsItsClientAreaInTheFaceColour) {
  TProbeDialog dialog;
  TDialogScript script(dialog);
  script.Then([&] {
    // Forces any pending paint, so that the surface read next holds the finished client area.
    dialog.UpdateWindow();
    const QImage surface = win::ClientSurface(dialog.GetHandle());
    const QRgb face = QApplication::palette().color(QPalette::Window).rgb();
    EXPECT_EQ(surface.pixel(0, 0), face);
    // The opposite corner shows that the fill reaches the whole area; the last pixel lies at width
    // - 1 and height - 1.
    EXPECT_EQ(surface.pixel(surface.width() - 1, surface.height() - 1), face);
    dialog.EndDialog(win::IDOK);
  });
  script.Execute();
}

TEST(Dialog, ASystemMenuComesFromTheTemplate) {
  // Changes a copy, so the shared template keeps its style of 0 for the other tests.
  win::TDialogTemplate withMenu = kProbeTemplate;
  withMenu.style = win::kSystemMenu;
  TProbeDialog dialog(nullptr, withMenu);
  ASSERT_TRUE(dialog.Create());
  EXPECT_TRUE(ToWidget(dialog.GetHandle())->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(Dialog, ATemplateIsFoundByItsRegisteredName) {
  win::RegisterDialogTemplate(kProbeTemplate);
  // Compares addresses, not contents: the lookup gives back the very object that was registered,
  // so a registered template has to outlive its use.
  EXPECT_EQ(win::FindDialogTemplate("PROBE_DIALOG"), &kProbeTemplate);
  win::TDialog named(nullptr, "PROBE_DIALOG");
  TDialogScript script(named);
  // The key goes to the dialog's own widget, not to a control, and still has to count as Cancel.
  script.Then([&] { PressKey(ToWidget(named.GetHandle()), Qt::Key_Escape); });
  EXPECT_EQ(script.Execute(), win::IDCANCEL);

  win::TDialog unknown(nullptr, "NO_SUCH_DIALOG");
  // An unknown name makes Execute return -1 without opening a window, so a caller can tell this
  // from a button's id.
  EXPECT_EQ(unknown.Execute(), -1);
  EXPECT_FALSE(unknown.Create());
  EXPECT_FALSE(unknown.IsWindow());
}

// Centred in the work area of the owner's screen, not over the owner, which
// lies away from the screen's centre.
TEST(DialogOwner, AnOwnerWithAWindowOwnsTheDialogCentredInItsScreensWorkArea) {
  win::TFrameWindow owner(nullptr, "owner");
  owner.Attr.x = 100;
  owner.Attr.y = 80;
  owner.Attr.w = 500;
  owner.Attr.h = 400;
  ASSERT_TRUE(owner.Create());
  owner.Show(win::SW_SHOW);
  TProbeDialog dialog(&owner);
  TDialogScript script(dialog);
  script.Then([&] {
    QWidget* widget = ToWidget(dialog.GetHandle());
    EXPECT_EQ(dialog.GetParent(), &owner);
    EXPECT_EQ(widget->parentWidget(), ToWidget(owner.GetHandle()));
    // With an owner the dialog blocks that owner's window; IsModalFixedInSizeAndWithoutSystemMenu
    // covers the dialog without one.
    EXPECT_EQ(widget->windowModality(), Qt::WindowModal);
    const win::TRect outer = dialog.GetWindowRect();
    const win::TRect area = win::WorkAreaOf(owner.GetHandle());
    // The owner's centre is at x = 100 + 250 = 350. Were the work area centred there too, centring
    // over the owner would give the same left edge and the check below would prove nothing.
    ASSERT_NE(area.left + area.Width() / 2, 100 + 500 / 2);
    // For example, a work area from 0 to 800 and a dialog 300 wide give a left edge of (800 - 300)
    // / 2 = 250.
    EXPECT_EQ(outer.left, area.left + (area.Width() - outer.Width()) / 2);
    EXPECT_EQ(outer.top, area.top + (area.Height() - outer.Height()) / 2);
    dialog.EndDialog(win::IDOK);
  });
  EXPECT_EQ(script.Execute(), win::IDOK);
}

TEST(DialogOwner, AParentWithoutAWindowLeavesTheDialogOwnerlessOnTheScreenCentre) {
  // Create is never called on this window, so it has no handle to own a dialog with.
  win::TFrameWindow notYetCreated(nullptr, "main window under construction");
  TProbeDialog dialog(&notYetCreated);
  TDialogScript script(dialog);
  script.Then([&] {
    QWidget* widget = ToWidget(dialog.GetHandle());
    // Null although a parent was passed to the constructor: without a window the parent does not
    // count as owner.
    EXPECT_EQ(dialog.GetParent(), nullptr);
    EXPECT_EQ(widget->parentWidget(), nullptr);
    const win::TRect outer = dialog.GetWindowRect();
    // Measured on the full screen, not on the work area that an owned dialog is centred in.
    const int screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
    const int screenHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
    EXPECT_EQ(outer.left, (screenWidth - outer.Width()) / 2);
    EXPECT_EQ(outer.top, (screenHeight - outer.Height()) / 2);
    dialog.EndDialog(win::IDOK);
  });
  EXPECT_EQ(script.Execute(), win::IDOK);
}

TEST(DialogIcon, ARegisteredIconIsDrawnAtIconSize) {
  QImage icon(16, 16, QImage::Format_RGB32);
  icon.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  icon.save(&buffer, "PNG");
  // Has to come before Create, as the template's icon control looks for its picture under this
  // name.
  win::RegisterIconResource("PROBE_ICON",
                            std::span(reinterpret_cast<const unsigned char*>(png.data()),
                                      static_cast<std::size_t>(png.size())));
  TProbeDialog dialog;
  ASSERT_TRUE(dialog.Create());
  const QList<QLabel*> labels = ToWidget(dialog.GetHandle())->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 1);
  const QImage shown = labels[0]->grab().toImage();
  EXPECT_EQ(shown.size(), QSize(win::kIconSize, win::kIconSize));
  EXPECT_EQ(shown.pixel(0, 0), QColor(Qt::red).rgb());
  // This point lies outside the 16 x 16 source, so red here shows that the icon was stretched to
  // the icon size and not just placed in the corner.
  EXPECT_EQ(shown.pixel(31, 31), QColor(Qt::red).rgb());
}

TEST(DialogIcon, AMissingIconDrawsNothing) {
  win::TDialogTemplate missing = kProbeTemplate;
  // The icon is the last entry of the template; any control added after it would be renamed here
  // instead.
  missing.controls.back().text = "NO_SUCH_ICON";
  TProbeDialog dialog(nullptr, missing);
  ASSERT_TRUE(dialog.Create());
  const QList<QLabel*> labels = ToWidget(dialog.GetHandle())->findChildren<QLabel*>();
  // The control itself is still made; it only has no picture.
  ASSERT_EQ(labels.size(), 1);
  EXPECT_TRUE(labels[0]->pixmap().isNull());
}

TEST(DialogBitmap, ABitmapStaticTakesTheBitmapsSizeUnlessItCentresTheImage) {
  const QByteArray png = RedPng(12, 8);
  win::RegisterBitmapResource("PROBE_BITMAP", Bytes(png));
  const win::TDialogTemplate plain = BitmapTemplate(0);
  win::TDialog sized(nullptr, plain);
  ASSERT_TRUE(sized.Create());
  // Dialog units are quarters of the font's average character width and eighths of its height,
  // here 7 and 13 pixels. The 40 units of width become 40 * 7 / 4 = 70 pixels.
  const QRect place(win::MulDiv(10, 7, 4), win::MulDiv(10, 13, 8), win::MulDiv(40, 7, 4),
                    win::MulDiv(20, 13, 8));
  // The position comes from the template, but the size is the image's own 12 x 8 and not the
  // template's.
  EXPECT_EQ(Item(sized, 50)->geometry(), QRect(place.topLeft(), QSize(12, 8)));

  const win::TDialogTemplate centring = BitmapTemplate(win::kCenterImage);
  win::TDialog centred(nullptr, centring);
  ASSERT_TRUE(centred.Create());
  QWidget* item = Item(centred, 50);
  EXPECT_EQ(item->geometry(), place);
  const QImage shown = item->grab().toImage();
  // The control is 70 pixels wide, so its middle column is 35. A centred image 12 pixels wide
  // covers that column and stays clear of the corner tested next.
  EXPECT_EQ(shown.pixel(place.width() / 2, place.height() / 2), QColor(Qt::red).rgb());
  EXPECT_NE(shown.pixel(0, 0), QColor(Qt::red).rgb()) << "the image lies in the middle";
}

TEST(DialogControls, AControlObjectMovesEnablesAndReadsItsControl) {
  TProbeDialog dialog;
  // Made before the dialog has a window, so it is Create that binds it to the Help button.
  win::TButton help(&dialog, kHelpId);
  ASSERT_TRUE(dialog.Create());
  // Pixels relative to the dialog's client area, not dialog units: the widget's geometry shows the
  // same numbers unscaled.
  help.MoveWindow(5, 6, 70, 20);
  EXPECT_EQ(Item(dialog, kHelpId)->geometry(), QRect(5, 6, 70, 20));
  // GetWindowRect answers in screen coordinates, so the widget's corner has to be mapped before
  // the two can be compared.
  const QPoint topLeft = Item(dialog, kHelpId)->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(help.GetWindowRect(), win::TRect({topLeft.x(), topLeft.y()}, {70, 20}));
  help.EnableWindow(false);
  EXPECT_FALSE(Item(dialog, kHelpId)->isEnabled());
  EXPECT_FALSE(help.IsWindowEnabled());
  help.SetText(win::Utf8ToCp932("ﾍﾙﾌﾟ"));
  // Read as a Qt property, which works without knowing the button's widget class.
  EXPECT_EQ(Item(dialog, kHelpId)->property("text").toString(), QStringLiteral("ﾍﾙﾌﾟ"));
  EXPECT_EQ(help.GetText(), win::Utf8ToCp932("ﾍﾙﾌﾟ"));
}

TEST(DialogControls, AControlOutlivingItsDialogIsLeftUnbound) {
  // Held by pointer so that the dialog can be destroyed while the button object, declared after
  // it, lives on.
  auto dialog = std::make_unique<TProbeDialog>();
  win::TButton help(dialog.get(), kHelpId);
  ASSERT_TRUE(dialog->Create());
  EXPECT_TRUE(help.IsWindow());
  dialog.reset();
  // The dialog has to clear this link when it goes; the button object would otherwise keep
  // pointing to a destroyed parent.
  EXPECT_EQ(help.GetParent(), nullptr);
  EXPECT_FALSE(help.IsWindow());
  EXPECT_EQ(help.GetText(), "");
}
