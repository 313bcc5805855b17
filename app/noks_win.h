// The main window: owns the grade record for the whole run, holds every
// preference of the settings file, and is the window a second start or the
// companion program signals.
//
// Where the members live:
//   noks_win.cpp             construction, SetupWindow, CleanupWindow, CanClose,
//                            the Place* layouts, the distribution window,
//                            MessageBox, BuildCursorNames, AskToReloadLevelFile
//   noks_win_messages.cpp    the response table and the Ev* message handlers
//                            (distribution window, clipboard, help, position)
//   noks_win_settings.cpp    ReadSettings, FirstRunDefaults, TakeSettings,
//                            CollectSettings, WriteSettings, RegisterLevelFiles
//   noks_paint.cpp           Paint, PaintGraph, PaintTitleScreenAndReport
//   boundary_drag.cpp        the mouse handlers, DropBoundary, AbandonDrag,
//                            HitBoundaryAt, RawTotalAtX, ClientOnScreen
//   paste_command.cpp        PasteFlow, CmPaste, CmCopy, CmDistribution, CmExit
//   level_file_commands.cpp  CmOpen, CmSave, CmSaveAs, OpenLevelFile,
//                            OpenSentLevelFile, ChooseFile, EvDropFiles
//   view_commands.cpp        CmView, EvTimer, StampStrip, StopStampTimer
//   menu_states.cpp          EvInitMenuPopup
//   print_commands.cpp       CmPrintGraph, CmPrintAtOnce, CmPageSetup, PrintGraph
//   settings_command.cpp     CmSettings
//   dialog_commands.cpp      CmVersion, CmUserName, CmInternet,
//                            CmCalculatorSetting
//   option_and_help_commands.cpp  ChooseCursorSet, ChooseEra, OpenHelp,
//                            CmHelpTopics
//   tool_commands.cpp        CmSupport, CmCalculator
//   window_printout.cpp      TWindowPrintout, the friend that prints Paint
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/program_files.h"
#include "core/instance_requests.h"
#include "core/noks_data.h"
#include "platform/api/frame_window.h"
#include "platform/api/single_instance.h"
#include "platform/base/hwnd.h"
#include "platform/files/disk_file_writer.h"

namespace win {
class TMenu;
class TPrinter;
class TClipboardPort;
class TMessageBoxPort;
}  // namespace win
class TNoksSubWin;
struct TSettingsValues;

// What the main window is started with; tests give their own.
struct TNoksWinStart {
  std::string programPath;                         // the running executable
  std::optional<std::string> commandLineArgument;  // a level file
  win::TClipboardPort* clipboard = nullptr;        // null: the desktop clipboard
  // A run that only shows the window (without a display, to a picture):
  // nothing is asked at a first start, no help opens, no file is touched.
  bool preview = false;
  // The local time the stamp line shows; null: the system clock.
  std::function<std::tm()> localTime;
  // Hears, once the start-up's questions are answered, what became of the
  // sheet read at start (a companion that started the program waits for it).
  std::function<void(const win::TInstanceReply&)> reportStartImport;
};

class TNoksWin : public win::TFrameWindow {
  // Prints the client area through Paint.
  friend class TWindowPrintout;

 public:
  explicit TNoksWin(const TNoksWinStart& start);
  ~TNoksWin() override;

  const char* GetClassName() const override { return kProgramWindowClass; }

  // The Paste command flow: takes a new score sheet from the clipboard. False
  // when a failed save of dragged boundaries stopped it before the import.
  bool PasteFlow();
  // Open's and a drop's common end: asks about unsaved levels, loads the file
  // and shows it. False when the teacher cancelled or the file was refused.
  bool OpenLevelFile(const std::string& path);
  // A level file a second start sends: opened on the graph, or on the graph
  // of the clipboard's sheet while the title screen shows. True when opened.
  bool OpenSentLevelFile(const std::string& path);
  bool CmSave();
  bool CmSaveAs();
  void PlaceForTitle();
  void PlaceForGraph();
  // After an import: the graph (taking its full mark) or the title screen.
  void PlaceForImport();
  // The distribution window for the sheet in the record, made and shown.
  void CreateSubWin();
  // Gives the distribution window the record's bounds and counts and redraws it.
  void RefreshSubWin();

  // State, in the design's order.
  win::HWND nextViewer = nullptr;
  bool subWinShown = false;
  bool settingsRead = false;
  bool internetLink = false;
  bool printImage = false;
  bool clipboardChanged = false;
  std::unique_ptr<TNoksData> data;
  TNoksSubWin* subWin = nullptr;
  std::string stampText;
  std::string cursorNames[10];
  std::string levelFilePath;
  std::string supportPagePath;
  std::string calculatorPath;
  std::string levelFileDir;
  int windowX = 0, windowY = 0;
  int boundaryX[20] = {};
  int subWinX = 0, subWinY = 0;
  int subWinTextWidth = 0, subWinLineHeight = 0;
  int titleX = 0, titleY = 0;
  float windowWidth = 0.0f;
  int emptyLowLevels = 0;
  int cursorSet = 0;
  int era = 0;
  int dragLevel = 0;
  std::unique_ptr<win::TMenu> menu;
  float graphFullMark = 0.0f;
  int dragTopLevel = 0;
  // Where the settings are written (empty: nowhere) and where they were read
  // from (empty: nothing to read, a first run).
  std::string settingsPath;
  std::string settingsSource;
  std::string userName;
  std::string helpPath;
  int firstPaintPending = 0;
  bool dragMoved = false;
  bool dirty = false;
  std::unique_ptr<win::TPrinter> printer;

  static const win::TResponseTable responseTable;

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;
  bool CanClose() override;
  void Paint(win::TDC& dc, bool erase, win::TRect& rect) override;
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  // Commands.
  void CmOpen();
  void CmSaveItem() { CmSave(); }
  void CmSaveAsItem() { CmSaveAs(); }
  void CmCopy();
  void CmPaste();
  void CmExit();
  void CmDistribution();
  void CmSettings();
  void CmView();
  void CmCursorBird() { ChooseCursorSet(0); }
  void CmCursorRocket() { ChooseCursorSet(1); }
  void CmCursorSimple() { ChooseCursorSet(2); }
  void CmEraSpace() { ChooseEra(0); }
  void CmEraWestern() { ChooseEra(1); }
  void CmEraHeisei() { ChooseEra(2); }
  void CmIntroduction() { OpenHelp(4); }
  void CmCautions() { OpenHelp(3); }
  void CmGraphHelp() { OpenHelp(6); }
  void CmHelpTopics();
  // The small dialogs, support information and the calculator.
  void CmVersion();
  void CmUserName();
  void CmInternet();
  void CmCalculatorSetting();
  void CmSupport();
  void CmCalculator();
  void ChooseCursorSet(int set);
  void ChooseEra(int chosen);
  void OpenHelp(unsigned long context);
  void CmPrintGraph();
  void CmPrintAtOnce();
  void CmPageSetup();
  void PrintGraph(bool prompt);

  // Messages.
  win::LRESULT EvSubWinMoved(win::WPARAM x, win::LPARAM y);
  win::LRESULT EvSubWinClosing(win::WPARAM, win::LPARAM);
  win::LRESULT EvSubWinFirstPaint(win::WPARAM, win::LPARAM);
  win::LRESULT EvReadClipboard(win::WPARAM, win::LPARAM);
  win::LRESULT EvDrawClipboard(win::WPARAM, win::LPARAM);
  win::LRESULT EvChangeCbChain(win::WPARAM leaving, win::LPARAM next);
  void EvWindowPosChanged(const win::WINDOWPOS& position);
  win::LRESULT EvHelp(win::WPARAM, win::LPARAM);
  win::LRESULT EvInitMenuPopup(win::WPARAM, win::LPARAM);
  win::LRESULT EvTimer(win::WPARAM id, win::LPARAM);
  win::LRESULT EvDropFiles(win::WPARAM drop, win::LPARAM);

  // The print-image view's stamp line.
  win::TRect StampStrip() const;
  void StopStampTimer();

  // Boundary dragging and the graph's pop-up menu.
  void EvLButtonDown(unsigned keys, const win::TPoint& point);
  void EvMouseMove(unsigned keys, const win::TPoint& point);
  void EvLButtonUp(unsigned keys, const win::TPoint& point);
  void EvRButtonDown(unsigned keys, const win::TPoint& point);
  void DropBoundary(const win::TPoint& point);
  void AbandonDrag();
  int HitBoundaryAt(const win::TPoint& point) const;
  int RawTotalAtX(int x) const;
  win::TRect ClientOnScreen() const;

  // Settings file. Reading gives the level set for the record, which does
  // not exist yet.
  TSettingsValues ReadSettings();
  TSettingsValues FirstRunDefaults();
  // The association of level files, the way that fits an installed program
  // or one that runs where it lies.
  void RegisterLevelFiles();
  void TakeSettings(const TSettingsValues& values);
  TSettingsValues CollectSettings() const;
  void WriteSettings();

  // Level files.
  bool ChooseFile(std::string& path, bool forOpen);
  void AskToReloadLevelFile();
  void BuildCursorNames();

  win::TClipboardPort& ClipboardPort() const {
    return start_.clipboard ? *start_.clipboard : *ownClipboard_;
  }
  int MessageBox(std::string_view text, std::string_view caption, unsigned type);
  void PaintTitleScreenAndReport(win::TDC& dc);
  void PaintGraph(win::TDC& dc);

  TNoksWinStart start_;
  TProgramFiles files_;
  std::unique_ptr<win::TClipboardPort> ownClipboard_;
  std::unique_ptr<win::TMessageBoxPort> messageBoxes_;
  win::TDiskFileWriter levelFiles_;
};
