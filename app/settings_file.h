// The settings file: 32 lines, one value each, known only by its line number.
// Texts are CP932 except the paths, which are host bytes. Lines end in CR LF;
// reading also accepts a bare LF.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The calculator a first run sets, kept as it is; the desktop's calculator
// runs in its place.
inline constexpr std::string_view kFirstRunCalculator = "calc.exe";

// The values of the 32 lines, on their way between the file and the main
// window's fields.
struct TSettingsValues {
  int windowX = 0;
  int windowY = 0;
  float windowWidth = 640.0f;
  int subWinX = 0;
  int subWinY = 0;
  int subWinTextWidth = 240;
  int subWinLineHeight = 13;
  int emptyLowLevels = 0;
  std::string userName;
  int levelCount = 10;
  int percent5[4] = {24, 38, 24, 7};                   // levels 2..5
  int percent10[9] = {5, 9, 15, 19, 19, 15, 9, 5, 2};  // levels 2..10
  int cursorSet = 0;
  std::string levelFilePath;
  bool internetLink = false;
  std::string calculatorPath{kFirstRunCalculator};
  std::optional<std::int16_t> paperSize;    // absent: the printer's own value
  std::optional<std::int16_t> orientation;  // absent: the printer's own value
  std::string levelFileDir;
  int era = 0;
};

// The values of a settings file's bytes, or nullopt when the start is a first
// run: another first line than `title` (CP932), or a file that ends before
// line 25.
std::optional<TSettingsValues> ParseSettings(std::string_view bytes, std::string_view title);

// The file's bytes for these values. `levelFileDir` is written as the folder
// of `levelFilePath` when that path names a file in a folder.
std::string FormatSettings(const TSettingsValues& values, std::string_view title);

// Window sizes from the file that no window can take, mended: a main window
// width below 640 reads as 640, and one that is not finite or above 16384
// as `firstRun`'s; anything between is kept, so a width saved on a wide
// monitor stays on a laptop. The distribution window's text width and line
// height get the same treatment within the range its font measures.
void MendWindowSizes(TSettingsValues& values, const TSettingsValues& firstRun);

// First-run values that depend on the screen only; the user name, the
// Internet link and the printer are filled in by the main window.
TSettingsValues FirstRunSettings(int screenWidth, int screenHeight);

// The folder of `path` with its trailing '/', or empty when it has none.
std::string FolderOf(const std::string& path);
