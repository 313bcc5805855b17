// The version, user-name, Internet-link and calculator-setting commands, the
// support information and the calculator, through the main window.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

#include "case_names.h"
#include "environment_override.h"
#include "fake_shell_host.h"
#include "main_window_fixture.h"
#include "platform/api/help.h"
#include "platform/api/menu.h"
#include "platform/api/message_beep.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"

namespace {

using case_names::PrintTo;

// Label and pattern of each entry, in the order in which the calculator's file dialog is expected
// to offer them.
inline const TScriptedModalSeam::TFilter kCalculatorFilter = {
    {"アプリケーション(*.exe;*.com;*.bat;*.pif)", "*.exe;*.com;*.bat;*.pif"},
    {"すべてのファイル(*.*)", "*.*"}};
// kStop goes with the support page's failure messages, kAskCalculator with the question after a
// calculator failed to start.
constexpr unsigned kStop = win::MB_OK | win::MB_ICONSTOP;
constexpr unsigned kAskCalculator = win::MB_YESNO | win::MB_ICONEXCLAMATION;

// Finds a descendant by its dynamic property "controlId", or returns nullptr. The isValid test
// matters because a widget without the property would give toInt() 0 and so match an id of 0.
QWidget* Control(QWidget* dialog, int id) {
  for (QWidget* child : dialog->findChildren<QWidget*>()) {
    if (child->property("controlId").isValid() && child->property("controlId").toInt() == id) {
      return child;
    }
  }
  return nullptr;
}

// qobject_cast passes null through, so a missing control gives an empty string, as does a control
// of another kind. A comparison then fails with a readable message and the test run goes on.
QString Text(QWidget* dialog, int id) {
  QWidget* control = Control(dialog, id);
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  return {};
}

// A dialog made from a template: its controls carry their ids.
bool IsDialog(QWidget* window) {
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (child->property("controlId").isValid()) return true;
  }
  return false;
}

// Answers the dialogs that a command opens, one step per dialog in order,
// each once the dialog shows. A dialog that never shows, or one more than
// expected, fails the test and is closed, so a test never hangs.
class TDialogAnswers {
 public:
  // The timer fires in whichever event loop is running, including the nested loop of a modal
  // dialog. That lets a step act while the command that opened the dialog is still at work, so the
  // object must exist and have its steps before the command is sent.
  explicit TDialogAnswers(QWidget* mainWindow) : main_(mainWindow) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
  }
  // Catches a command that returned without opening its dialog. When Poll has already given up,
  // next_ equals the number of steps, so the failure is not reported twice.
  ~TDialogAnswers() {
    if (next_ < steps_.size()) ADD_FAILURE() << "dialog " << next_ + 1 << " never showed";
  }
  TDialogAnswers& Then(std::function<void(QWidget*)> step) {
    steps_.push_back(std::move(step));
    return *this;
  }

 private:
  void Poll() {
    QWidget* dialog = OpenDialog();
    if (!dialog) {
      // Idle polls count only while a step is waiting: 500 of them at 10 ms are about five
      // seconds. Giving up moves next_ to the end, so a dialog that shows later is treated as
      // unexpected and closed.
      if (next_ < steps_.size() && ++idlePolls_ == 500) {
        ADD_FAILURE() << "dialog " << next_ + 1 << " never showed";
        next_ = steps_.size();
      }
      return;
    }
    // Noted before the step runs or the dialog is closed, because the dialog may still be visible
    // at the next poll and must not be answered twice.
    answered_.push_back(dialog);
    idlePolls_ = 0;
    // Closing the dialog lets the command that waits for it go on, so the test ends with a failure
    // and does not block.
    if (next_ == steps_.size()) {
      ADD_FAILURE() << "an unexpected dialog showed: " << dialog->windowTitle().toStdString();
      dialog->close();
      return;
    }
    // next_ moves on before the step is called, so a poll that fires inside the step already looks
    // at the following one.
    steps_[next_++](dialog);
  }
  // Takes a visible top-level window that has template controls and has not been answered yet. The
  // main window and windows without such controls are passed over, so they use up no step.
  QWidget* OpenDialog() const {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top == main_ || !top->isVisible() || !IsDialog(top)) continue;
      bool seen = false;
      for (const QPointer<QWidget>& old : answered_) seen = seen || old == top;
      if (!seen) return top;
    }
    return nullptr;
  }

  QWidget* main_;
  QTimer timer_;
  std::vector<std::function<void(QWidget*)>> steps_;
  // A QPointer turns null when its dialog is destroyed, so a new dialog that happens to get the
  // same address is not mistaken for an answered one.
  std::vector<QPointer<QWidget>> answered_;
  std::size_t next_ = 0;
  int idlePolls_ = 0;
};

// The id must name a push button of this dialog. click() runs the connected handlers before it
// returns, so their effects can be checked right after it.
void ClickOn(QWidget* dialog, int id) { qobject_cast<QPushButton*>(Control(dialog, id))->click(); }

// Sends commands to the main window as WM_COMMAND messages and observes the results in the
// window's fields, the fake shell's records and the scripted seam. File dialogs and message boxes
// are answered by the seam, template dialogs by a TDialogAnswers.
class DialogCommands : public MainWindow {
 protected:
  // PATH is a folder of the test's own, so that no calculator of this
  // machine is found.
  void SetUp() override {
    // The folder starts without programs; a test adds the ones to be found through MakeProgram
    // with a name under "path/".
    std::filesystem::create_directories(PathFolder());
    environment_.Set("PATH", PathFolder());
    StartWithTwoClassSheet();
    win::SetMessageBeepListener([](unsigned) {});
  }
  void TearDown() override {
    // Closes a help window that the test left open. HelpPage searches the whole application, so a
    // leftover page could answer for a later test.
    win::WinHelp(window->GetHandle(), window->helpPath, win::HELP_QUIT, 0);
    win::SetMessageBeepListener({});
  }
  std::string PathFolder() const { return Folder() + "path"; }
  // The handler, with any dialog it opens, runs inside SendMessage, so answers and seam
  // expectations must be set up before this call.
  void Command(int id) {
    window->SendMessage(win::WM_COMMAND, static_cast<win::WPARAM>(id));
    Settle();
  }
  // The object is built directly in the caller's variable. It cannot be copied or moved, because
  // of its QTimer, and the timer's lambda holds its address.
  TDialogAnswers Answers() { return TDialogAnswers(ToWidget(window->GetHandle())); }
  // Gives the file name of the page in a visible help window, such as "context_5.html", or an
  // empty string if none is showing.
  static QString HelpPage() {
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* browser = qobject_cast<QTextBrowser*>(widget);
      if (browser && browser->window()->isVisible()) return browser->source().fileName();
    }
    return {};
  }
  // The message announces that the menu is about to open, which is the program's moment to update
  // its check marks, so it has to come before the state is read.
  bool InternetChecked() {
    window->SendMessage(win::WM_INITMENUPOPUP, 0, 0);
    win::TMenu menu(window->GetHandle());
    return menu.GetMenuState(cmd::kInternet, win::MF_BYCOMMAND) & win::MF_CHECKED;
  }
  // An executable file in the program's folder.
  std::string MakeProgram(const std::string& name) {
    const std::string path = Folder() + name;
    // Making the parent folder lets the name contain folders: "path/kcalc" lands in the private
    // PATH folder and "my tools/calc" in one with a space.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // The owner's execute bit is what makes the file count as a program.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }

  // Records the requests to open and start things, in order, and takes the file type, default
  // opener and outcome that a test sets.
  win::test::TFakeShellHost shell;

 private:
  TEnvironmentOverride environment_;
};

TEST_F(DialogCommands, TheVersionDialogShowsTheMakerAndTheUserAndOpensTheMakersAddresses) {
  {
    // The inner block ends the life of answers before the checks below, so a dialog that never
    // showed is reported first.
    auto answers = Answers();
    answers.Then([&](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ヴァージョン情報"));
      EXPECT_EQ(Text(dialog, ctl::version::kUserLine), QStringLiteral("使用者：山田 さん"));
      EXPECT_EQ(Text(dialog, ctl::version::kNotice), QStringLiteral("(C) 2026 DAZEZED 開発チーム"));
      EXPECT_EQ(Text(dialog, ctl::version::kWebButton), QStringLiteral("DAZEZED 開発チーム"));
      ClickOn(dialog, ctl::version::kMailButton);
      ClickOn(dialog, ctl::version::kWebButton);
      // The zero timer presses OK on a later turn of the event loop, after this step has returned.
      // With the dialog as context object, the call is dropped if the dialog is gone by then.
      QTimer::singleShot(0, dialog, [dialog] { ClickOn(dialog, win::IDOK); });
    });
    Command(cmd::kVersion);
  }
  // The order follows the clicks: mail button first, then web button.
  EXPECT_EQ(shell.opened, (std::vector<std::string>{"mailto:support@dazezed.example",
                                                    "https://dazezed.example/"}));
}

TEST_F(DialogCommands, TheUserNameCommandShowsTheNameAndStoresTheNewOne) {
  {
    auto answers = Answers();
    answers.Then([&](QWidget* dialog) {
      EXPECT_EQ(Text(dialog, ctl::user_name::kNameEdit), QStringLiteral("山田"));
      qobject_cast<QLineEdit*>(Control(dialog, ctl::user_name::kNameEdit))
          ->setText(QStringLiteral("鈴木"));
      ClickOn(dialog, win::IDOK);
    });
    Command(cmd::kUserName);
  }
  // The window keeps the name in code page 932 while the edit holds Unicode, so the expected name
  // is converted.
  EXPECT_EQ(window->userName, win::Utf8ToCp932("鈴木"));
}

TEST_F(DialogCommands, ANewUserNameShowsInThePrintImageStampAtItsNextTick) {
  Command(cmd::kView);
  window->SendMessage(win::WM_TIMER, 0);
  // Shows that the old name was in the stamp, so the check at the end proves a change.
  ASSERT_NE(win::Cp932ToUtf8(window->stampText).find("山田"), std::string::npos);
  {
    auto answers = Answers();
    answers.Then([&](QWidget* dialog) {
      qobject_cast<QLineEdit*>(Control(dialog, ctl::user_name::kNameEdit))
          ->setText(QStringLiteral("鈴木"));
      ClickOn(dialog, win::IDOK);
    });
    Command(cmd::kUserName);
  }
  // The stamp is expected to pick up the new name at a timer message, so one is sent before
  // reading it.
  window->SendMessage(win::WM_TIMER, 0);
  EXPECT_NE(win::Cp932ToUtf8(window->stampText).find("鈴木"), std::string::npos);
}

// Pressed twice, the command returns the flag to its first state, confirms
// each new state in turn, and the menu's check mark follows.
TEST_F(DialogCommands, TheInternetCommandSwitchesTheLinkAndConfirmsTheNewState) {
  ASSERT_FALSE(window->internetLink);
  struct TStep {
    bool linked;
    const char* message;
  };
  for (const TStep& step : {TStep{true, "　インターネットとの接続を設定しました。"},
                            TStep{false, "　インターネットとの接続を解除しました。"}}) {
    {
      auto answers = Answers();
      answers.Then([&](QWidget* dialog) {
        EXPECT_EQ(window->internetLink, step.linked) << "switched before the dialog shows";
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ノクサ for Win32 Version 3.11a"));
        EXPECT_EQ(Text(dialog, ctl::internet::kMessage).toStdString(), step.message);
        ClickOn(dialog, win::IDOK);
      });
      Command(cmd::kInternet);
    }
    // Checked again once the dialog has closed: OK confirms the new state and must not switch it
    // back.
    EXPECT_EQ(window->internetLink, step.linked);
    EXPECT_EQ(InternetChecked(), step.linked);
  }
}

TEST_F(DialogCommands, TheInternetDialogsHelpButtonOpensTopic18) {
  {
    auto answers = Answers();
    answers.Then([&](QWidget* dialog) {
      // Help leaves the dialog open, so the OK click has to follow or the command would not end.
      ClickOn(dialog, ctl::kHelpButton);
      QTimer::singleShot(0, dialog, [dialog] { ClickOn(dialog, win::IDOK); });
    });
    Command(cmd::kInternet);
  }
  EXPECT_EQ(HelpPage(), QStringLiteral("context_18.html"));
}

TEST_F(DialogCommands, ACancelledCalculatorChoiceChangesNothingAndShowsNothing) {
  window->calculatorPath = "/usr/bin/bc";
  // A nullopt answer plays the user cancelling the file dialog.
  seam.ExpectFileDialog(Kind::kOpen, kCalculatorFilter, "/usr/bin/bc", std::nullopt);
  {
    // With no step queued, a template dialog that shows is unexpected and fails the test.
    auto noDialog = Answers();
    Command(cmd::kCalculatorSetting);
  }
  EXPECT_EQ(window->calculatorPath, "/usr/bin/bc");
}

// The scripted seam, keeping every file dialog request it answers.
class TRecordingSeam : public TScriptedModalSeam {
 public:
  std::optional<std::string> FileDialog(const win::TFileDialogRequest& request) override {
    // Kept before the base class answers, so a request that does not match the script is recorded
    // too.
    requests.push_back(request);
    return TScriptedModalSeam::FileDialog(request);
  }
  std::vector<win::TFileDialogRequest> requests;
};

TEST_F(DialogCommands, TheCalculatorChoiceStartsInTheCalculatorsFolder) {
  window->calculatorPath = "/usr/bin/bc";
  TRecordingSeam recording;
  // The expectation goes on this seam and not on the fixture's, because this one keeps the request
  // for the checks below.
  recording.ExpectFileDialog(Kind::kOpen, kCalculatorFilter, "/usr/bin/bc", std::nullopt);
  Command(cmd::kCalculatorSetting);
  ASSERT_EQ(recording.requests.size(), 1u);
  const win::TFileDialogRequest& request = recording.requests[0];
  EXPECT_EQ(win::Cp932ToUtf8(request.title), "電卓の設定");
  // The folder is the path up to and including its last slash: "/usr/bin/bc" gives "/usr/bin/".
  EXPECT_EQ(request.initialFolder, "/usr/bin/");
  EXPECT_EQ(request.defaultExtension, "*.exe");
  EXPECT_TRUE(request.flags & win::OFN_FILEMUSTEXIST);
}

TEST_F(DialogCommands, AChosenCalculatorIsTakenAndConfirmed) {
  // "calc.exe" is the setting before a calculator has been chosen. The chosen path has a non-ASCII
  // folder, which must come through unchanged in both the message and the setting.
  seam.ExpectFileDialog(Kind::kOpen, kCalculatorFilter, "calc.exe", "/opt/電卓/calc");
  {
    auto answers = Answers();
    answers.Then([&](QWidget* dialog) {
      EXPECT_EQ(Text(dialog, ctl::information::kMessage),
                QStringLiteral("使用する電卓として、/opt/電卓/calc を設定しました。"));
      ClickOn(dialog, win::IDOK);
    });
    Command(cmd::kCalculatorSetting);
  }
  EXPECT_EQ(window->calculatorPath, "/opt/電卓/calc");
}

TEST_F(DialogCommands, SupportInformationWithoutTheLinkOpensTopic5AndLeavesThePageAlone) {
  window->internetLink = false;
  Command(cmd::kSupport);
  EXPECT_EQ(HelpPage(), QStringLiteral("context_5.html"));
  // Without the link the page is not even looked up, so the list of queried paths stays empty as
  // well.
  EXPECT_TRUE(shell.queriedPaths.empty());
  EXPECT_TRUE(shell.opened.empty());
}

struct TSupportCase {
  const char* name;
  // The three conditions for success: the page exists, its type has a default opener, and that
  // opener starts.
  bool pagePresent, associated, opens;
  const char* failure;  // the message after the page's path, or null
};

// Each failing case breaks exactly one of the three conditions, so its message can be traced to
// that condition.
const TSupportCase kSupportCases[] = {
    {"OpensThePage", true, true, true, nullptr},
    {"AMissingPageIsNotFound", false, true, true, " が見つかりません。"},
    {"APageWithoutAnOpenerHasNoAssociation", true, false, true,
     " には、関連付けられたソフトがありません。"},
    {"AnOpenerThatCannotStartCannotOpenIt", true, true, false, " を開けません。"},
};

class SupportInformation : public DialogCommands,
                           public testing::WithParamInterface<TSupportCase> {};

TEST_P(SupportInformation, WithTheLinkOpensThePageOrReportsWhy) {
  const TSupportCase& c = GetParam();
  window->internetLink = true;
  const std::string page = Folder() + "dazezed.html";
  // The rest of the test creates or omits this very file, so it must be the one the window looks
  // for.
  ASSERT_EQ(window->supportPagePath, page);
  if (c.pagePresent) {
    ASSERT_TRUE(ReplaceFileContents(page, "<html></html>"));
  }
  shell.fileType = "text/html";
  if (c.associated) shell.defaults["text/html"] = "browser.desktop";
  shell.openSucceeds = c.opens;
  // Scripted before the command, since the box is answered while the command runs. The text is a
  // full-width space, the page's path and the case's ending.
  if (c.failure) {
    seam.ExpectMessageBox("　" + page + c.failure, "ノクサ for Win32 Version 3.11a", kStop,
                          win::IDOK);
  }
  Command(cmd::kSupport);
  // A request is recorded even if it fails: in the last case the page is present and associated,
  // so it is listed although openSucceeds is false.
  EXPECT_EQ(shell.opened, c.pagePresent && c.associated ? std::vector<std::string>{page}
                                                        : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, SupportInformation, testing::ValuesIn(kSupportCases),
                         case_names::ByName());

TEST_F(DialogCommands, TheCalculatorStartsWithoutAQuestion) {
  // The setting is a command line here: the text before the space is the program, and
  // "--mode=basic" becomes its one argument.
  window->calculatorPath = MakeProgram("calc") + " --mode=basic";
  Command(cmd::kCalculator);
  ASSERT_EQ(shell.started.size(), 1u);
  EXPECT_EQ(shell.started[0].first, Folder() + "calc");
  EXPECT_EQ(shell.started[0].second, std::vector<std::string>{"--mode=basic"});
}

TEST_F(DialogCommands, AChosenCalculatorInAFolderWithSpacesStartsAsOneFile) {
  // The whole setting names an existing file, so its space does not split it into program and
  // argument.
  window->calculatorPath = MakeProgram("my tools/calc");
  Command(cmd::kCalculator);
  ASSERT_EQ(shell.started.size(), 1u);
  EXPECT_EQ(shell.started[0].first, Folder() + "my tools/calc");
  EXPECT_TRUE(shell.started[0].second.empty());
}

TEST_F(DialogCommands, ACalculatorThatCannotStartIsOfferedAChoiceAndNoStops) {
  // The private PATH holds no calculator to fall back on, so the first-run setting leads to the
  // question, and No ends the command.
  seam.ExpectMessageBox("　calc.exe を実行できませんでした。電卓ソフトの設定を、今行いますか？",
                        "ノクサ for Win32 Version 3.11a", kAskCalculator, win::IDNO);
  Command(cmd::kCalculator);
  EXPECT_TRUE(shell.started.empty());
}

// Yes with the choice cancelled leaves the path as it was: the start fails
// again and the question comes again.
TEST_F(DialogCommands, AnUnchangedCalculatorFailsAgainAndIsAskedAgain) {
  const std::string ask = "　calc.exe を実行できませんでした。電卓ソフトの設定を、今行いますか？";
  // Nothing can be started in this test, so the closing No is what ends the round of questions.
  seam.ExpectMessageBox(ask, "ノクサ for Win32 Version 3.11a", kAskCalculator, win::IDYES)
      .ExpectFileDialog(Kind::kOpen, kCalculatorFilter, "calc.exe", std::nullopt)
      .ExpectMessageBox(ask, "ノクサ for Win32 Version 3.11a", kAskCalculator, win::IDNO);
  Command(cmd::kCalculator);
  EXPECT_TRUE(shell.started.empty());
  EXPECT_EQ(window->calculatorPath, "calc.exe");
}

TEST_F(DialogCommands, ACalculatorChosenAfterAFailedStartIsStarted) {
  const std::string chosen = MakeProgram("bc");
  seam.ExpectMessageBox("　calc.exe を実行できませんでした。電卓ソフトの設定を、今行いますか？",
                        "ノクサ for Win32 Version 3.11a", kAskCalculator, win::IDYES)
      .ExpectFileDialog(Kind::kOpen, kCalculatorFilter, "calc.exe", chosen);
  {
    auto answers = Answers();
    // The confirmation of the new setting is a template dialog, so it needs a step here in
    // addition to the seam's script.
    answers.Then([&](QWidget* dialog) { ClickOn(dialog, win::IDOK); });
    Command(cmd::kCalculator);
  }
  EXPECT_EQ(window->calculatorPath, chosen);
  // One command is enough: after the choice is confirmed it goes on to start the chosen program.
  ASSERT_EQ(shell.started.size(), 1u);
  EXPECT_EQ(shell.started[0].first, chosen);
}

}  // namespace

namespace {

struct TDesktopCalculatorCase {
  const char* name;
  std::vector<const char*> onPath;  // executable files in the private PATH folder
  const char* started;              // null: none, the question comes
};

// The order of preference is gnome-calculator, kcalc, mate-calc, galculator, qalculate-gtk, xcalc.
// Where one is expected to start, it is the last file made, so being created first cannot explain
// the result.
const TDesktopCalculatorCase kDesktopCalculatorCases[] = {
    {"GnomeCalculatorComesFirst",
     {"xcalc", "qalculate-gtk", "galculator", "mate-calc", "kcalc", "gnome-calculator"},
     "gnome-calculator"},
    {"ThenKcalc", {"xcalc", "mate-calc", "kcalc"}, "kcalc"},
    {"ThenMateCalc", {"xcalc", "galculator", "mate-calc"}, "mate-calc"},
    {"ThenGalculator", {"qalculate-gtk", "galculator"}, "galculator"},
    {"ThenQalculate", {"xcalc", "qalculate-gtk"}, "qalculate-gtk"},
    {"XcalcLast", {"xcalc"}, "xcalc"},
    {"OtherProgramsAreNoCalculator", {"calc", "bc", "calc.exe.sh"}, nullptr},
    {"NoneInstalledAsks", {}, nullptr},
};

class DesktopCalculator : public DialogCommands,
                          public testing::WithParamInterface<TDesktopCalculatorCase> {};

TEST_P(DesktopCalculator, StartsInPlaceOfTheFirstRunSetting) {
  const TDesktopCalculatorCase& c = GetParam();
  for (const char* name : c.onPath) MakeProgram(std::string("path/") + name);
  // A desktop calculator may replace this setting only; the test at the end covers a path the user
  // chose.
  window->calculatorPath = "calc.exe";
  if (!c.started) {
    seam.ExpectMessageBox("　calc.exe を実行できませんでした。電卓ソフトの設定を、今行いますか？",
                          "ノクサ for Win32 Version 3.11a", kAskCalculator, win::IDNO);
  }
  Command(cmd::kCalculator);
  // An assertion that stops the test, because started[0] exists only if the size is right.
  ASSERT_EQ(shell.started.size(), c.started ? 1u : 0u);
  if (c.started) {
    // The program is started by its full path in the PATH folder, not by its bare name.
    EXPECT_EQ(shell.started[0].first, PathFolder() + "/" + c.started);
  }
  EXPECT_EQ(window->calculatorPath, "calc.exe") << "the setting is kept as it is";
}

INSTANTIATE_TEST_SUITE_P(Cases, DesktopCalculator, testing::ValuesIn(kDesktopCalculatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogCommands, AChosenCalculatorThatCannotStartIsAskedAboutEvenWithADesktopOne) {
  // A desktop calculator is there to be found, so an empty started list shows that a chosen path
  // is not silently replaced.
  MakeProgram("path/kcalc");
  window->calculatorPath = Folder() + "gone/calc";
  seam.ExpectMessageBox(
      "　" + Folder() + "gone/calc を実行できませんでした。電卓ソフトの設定を、今行いますか？",
      "ノクサ for Win32 Version 3.11a", kAskCalculator, win::IDNO);
  Command(cmd::kCalculator);
  EXPECT_TRUE(shell.started.empty());
}

}  // namespace
