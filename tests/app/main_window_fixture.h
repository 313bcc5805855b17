// The main window in a program folder of its own, with an in-memory
// clipboard and the scripted modal seam, for the tests that drive it through
// its messages.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/noks_win.h"
#include "app/settings_file.h"
#include "app/settings_store.h"
#include "core_texts.h"
#include "platform/encoding.h"
#include "platform/memory_clipboard.h"
#include "sheet_text.h"
#include "support/scripted_modal_seam.h"

using Kind = TScriptedModalSeam::TFileDialogKind;

inline const TScriptedModalSeam::TFilter kLevelFilter = {{"ノクサファイル(*.nks)", "*.nks"},
                                                         {"すべてのファイル(*.*)", "*.*"}};
inline constexpr unsigned kQuestion = win::MB_YESNOCANCEL | win::MB_ICONQUESTION;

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
  void Start(std::optional<std::string> argument = std::nullopt) {
    TNoksWinStart start;
    start.programPath = Folder() + "dazezed";
    start.commandLineArgument = argument;
    start.clipboard = &clipboard;
    start.localTime = localTime;
    window.reset(new TNoksWin(start));
    ASSERT_TRUE(window->Create());
    window->Show(win::SW_SHOW);
    Settle();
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
