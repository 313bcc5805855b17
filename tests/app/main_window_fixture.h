// The main window in a program folder of its own, with an in-memory
// clipboard and the scripted modal seam, for the tests that drive it through
// its messages.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/noks_win.h"
#include "app/settings_file.h"
#include "app/settings_store.h"
#include "core_texts.h"
#include "main_window_state.h"
#include "platform/host/encoding.h"
#include "platform/ports/memory_clipboard.h"
#include "sheet_text.h"
#include "support/scripted_modal_seam.h"

using Kind = TScriptedModalSeam::TFileDialogKind;

inline const TScriptedModalSeam::TFilter kLevelFilter = {{"ノクサファイル(*.nks)", "*.nks"},
                                                         {"すべてのファイル(*.*)", "*.*"}};
inline constexpr unsigned kQuestion = win::MB_YESNOCANCEL | win::MB_ICONQUESTION;

// The user-name dialog of a first run opens inside the main window's
// constructor: the timer answers it with `name` once it shows, and gives up
// (failing the test, never hanging) after a while.
inline void AnswerUserNameDialog(QTimer& answer, const QString& name) {
  auto tries = std::make_shared<int>(0);
  QObject::connect(&answer, &QTimer::timeout, [&answer, name, tries] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* edit = top->isVisible() ? top->findChild<QLineEdit*>() : nullptr;
      auto* ok = edit ? top->findChild<QPushButton*>() : nullptr;
      if (!ok) continue;
      edit->setText(name);
      ok->click();
      answer.stop();
      return;
    }
    if (++*tries == 500) {
      ADD_FAILURE() << "the user-name dialog never showed";
      answer.stop();
      for (QWidget* top : QApplication::topLevelWidgets()) top->close();
    }
  });
  answer.start(10);
}

// A main window in a program folder of its own, with an in-memory clipboard.
class MainWindow : public testing::Test {
 protected:
  std::string Folder() const { return folder_.path().toStdString() + "/"; }
  std::string SettingsPath() const { return Folder() + "dazezed.INI"; }

  void WriteNormalSettings(const std::string& levelFile = "", float windowWidth = 924.0f) {
    TSettingsValues values = FirstRunSettings(1024, 768);
    values.windowWidth = windowWidth;
    values.userName = win::Utf8ToCp932("山田");
    values.levelFilePath = levelFile;
    values.paperSize = 9;
    values.orientation = 2;
    ASSERT_TRUE(
        ReplaceFileContents(SettingsPath(), FormatSettings(values, core_texts::kProgramTitle)));
  }

  // Constructs, creates and shows the main window and lets it paint once.
  void Start(const std::optional<std::string>& argument = std::nullopt) {
    CreateAndShowWindow(argument);
    Settle();
  }

  // Constructs, creates and shows the main window; nothing is painted yet.
  void CreateAndShowWindow(const std::optional<std::string>& argument = std::nullopt) {
    TNoksWinStart start;
    start.programPath = Folder() + "dazezed";
    start.commandLineArgument = argument;
    start.clipboard = &clipboard;
    start.localTime = localTime;
    window.reset(new TNoksWin(start));
    ASSERT_TRUE(window->Create());
    window->Show(win::SW_SHOW);
  }

  // A normal start with the two-class sheet on the clipboard: its graph.
  void StartWithTwoClassSheet(float windowWidth = 924.0f) {
    WriteNormalSettings("", windowWidth);
    clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
    Start();
    ASSERT_EQ(window->data->dataPresent, 1);
  }

  void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window->UpdateWindow();
  }

  // Closes the window as the close box does and ends the object, which
  // writes the settings file.
  void End() {
    window->CloseWindow();
    Settle();
    window.reset();
  }

  win::TRect Client() const { return window->GetClientRect(); }

  QTemporaryDir folder_;
  win::TMemoryClipboard clipboard;
  TScriptedModalSeam seam;
  std::unique_ptr<TNoksWin> window;
  // The clock the stamp line reads; null: the system clock.
  std::function<std::tm()> localTime;
};
