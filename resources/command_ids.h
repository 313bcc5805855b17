// Command identifiers of the menu bar, the accelerators and the pop-up menus.
#pragma once

namespace cmd {

// Gives the commands their numbers, so that the menu bar and the accelerator table can name the
// same command by one constant. The values are distinct and leave gaps, so a new constant must
// take a free number.
inline constexpr int kOpen = 102;
inline constexpr int kSave = 103;
inline constexpr int kSaveAs = 104;
inline constexpr int kPrintGraph = 106;
inline constexpr int kPageSetup = 107;
inline constexpr int kExit = 108;
inline constexpr int kCloseDistribution = 109;
// Sent by Ctrl+P, while the File menu's print item sends kPrintGraph, so the two ways to print
// arrive as different commands.
inline constexpr int kPrintAtOnce = 116;
inline constexpr int kCopy = 202;
inline constexpr int kPaste = 203;
inline constexpr int kSettings = 301;
inline constexpr int kInternet = 302;
inline constexpr int kCalculatorSetting = 303;
inline constexpr int kUserName = 304;
inline constexpr int kCursorBird = 402;
inline constexpr int kCursorRocket = 403;
inline constexpr int kCursorSimple = 404;
inline constexpr int kEraSpace = 411;
inline constexpr int kEraWestern = 412;
inline constexpr int kEraHeisei = 413;
inline constexpr int kView = 501;
inline constexpr int kDistribution = 503;
inline constexpr int kCalculator = 601;
inline constexpr int kIntroduction = 901;
inline constexpr int kHelpTopics = 902;
inline constexpr int kCautions = 903;
inline constexpr int kGraphHelp = 907;
inline constexpr int kSupport = 908;
inline constexpr int kVersion = 999;

}  // namespace cmd
