// The main window's Paint: the title screen with its one import report while
// no score sheet is loaded, otherwise the graph.
#include "app/level_file_name.h"
#include "app/noks_win.h"
#include "app_texts.h"
#include "core_texts.h"
#include "maker_texts.h"
#include "platform/api/dc.h"
#include "platform/api/drop_files.h"
#include "view/graph_painter.h"
#include "view/title_screen.h"

void TNoksWin::Paint(win::TDC& dc, bool, win::TRect&) {
  dc.SetBkMode(win::TRANSPARENT);
  if (!data->dataPresent) {
    PaintTitleScreenAndReport(dc);
  } else {
    PaintGraph(dc);
  }
}

void TNoksWin::PaintTitleScreenAndReport(win::TDC& dc) {
  win::DragAcceptFiles(GetHandle(), false);
  PaintTitleScreen(dc, GetClientRect(), userName, maker_texts::kNoticeLine,
                   core_texts::kProgramTitle);
  if (firstPaintPending != 1) return;
  firstPaintPending = 0;
  // The first paint of a first run reports nothing.
  if (!settingsRead) {
    settingsRead = true;
    return;
  }
  unsigned style = win::MB_ICONEXCLAMATION;
  if (data->importStatus != kStatusEmpty) style |= win::MB_HELP;
  MessageBox(ImportStatusMessage(*data), core_texts::kImportCaption, style);
}

void TNoksWin::PaintGraph(win::TDC& dc) {
  // A level file named on the command line is loaded at the first paint that
  // shows a graph after each import.
  if (firstPaintPending == 1 && start_.commandLineArgument) {
    firstPaintPending = 0;
    if (data->LoadLevelFile(*start_.commandLineArgument)) {
      levelFilePath = *start_.commandLineArgument;
    }
    RefreshSubWin();
  }
  win::DragAcceptFiles(GetHandle(), true);
  std::optional<std::string> name;
  if (!levelFilePath.empty()) name = LevelFileCaptionName(levelFilePath);
  const TGraphPaintInput input{*data,
                               windowWidth,
                               graphFullMark,
                               GetClientRect().bottom,
                               printImage ? TGraphView::PrintImage : TGraphView::Standard,
                               stampText,
                               maker_texts::kNoticeLine,
                               name ? std::optional<std::string_view>(*name) : std::nullopt};
  SetCaption(TGraphPainter(input).Paint(dc, boundaryX));
}
