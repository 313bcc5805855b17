// Support information and the calculator: outside programs started through
// the shell layer, which never runs a command interpreter.
#include <filesystem>

#include "app/noks_win.h"
#include "app/settings_file.h"
#include "app_texts.h"
#include "core/fill_text.h"
#include "core_texts.h"
#include "platform/api/help.h"
#include "platform/api/shell.h"
#include "platform/base/windows_types.h"
#include "platform/host/encoding.h"

namespace {

// The help topic about support, shown when the Internet link is off.
constexpr unsigned long kSupportHelpContext = 5;

std::string_view SupportFailureMessage(int shellResult) {
  switch (shellResult) {
    case win::SE_ERR_FNF:
      return app_texts::kSupportPageNotFound;
    case win::SE_ERR_NOASSOC:
      return app_texts::kSupportPageNoAssociation;
    default:
      return app_texts::kSupportPageCannotOpen;
  }
}

// The calculator setting is a command line. A chosen file whose path holds
// spaces is run as that one file rather than split into words.
std::string CalculatorCommandLine(const std::string& calculatorPath) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(calculatorPath, error)) return calculatorPath;
  if (calculatorPath.find_first_of(" \t") == std::string::npos) return calculatorPath;
  if (calculatorPath.find('"') != std::string::npos) return calculatorPath;
  return '"' + calculatorPath + '"';
}

// The desktops' calculators, in the order they are looked for on PATH.
constexpr std::string_view kDesktopCalculators[] = {
    "gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"};

bool StartDesktopCalculator() {
  for (const std::string_view calculator : kDesktopCalculators) {
    if (win::WinExec(calculator, win::SW_SHOWNORMAL) >= 32) return true;
  }
  return false;
}

}  // namespace

void TNoksWin::CmSupport() {
  if (!internetLink) {
    win::WinHelp(GetHandle(), helpPath, win::HELP_CONTEXT, kSupportHelpContext);
    return;
  }
  const int result =
      win::ShellExecute(GetHandle(), "open", supportPagePath, {}, {}, win::SW_SHOWNORMAL);
  if (result > 32) return;
  MessageBox(FillText(SupportFailureMessage(result), win::Utf8ToCp932(supportPagePath)),
             core_texts::kProgramTitle, win::MB_OK | win::MB_ICONSTOP);
}

// While the setting is the first run's Windows calculator, the desktop's
// calculator starts in its place. Asks again after every failed start until
// the calculator starts or the teacher declines to choose another one.
void TNoksWin::CmCalculator() {
  if (calculatorPath == kFirstRunCalculator && StartDesktopCalculator()) return;
  while (win::WinExec(CalculatorCommandLine(calculatorPath), win::SW_SHOWNORMAL) < 32) {
    const int answer =
        MessageBox(FillText(app_texts::kAskCalculatorSetting, win::Utf8ToCp932(calculatorPath)),
                   core_texts::kProgramTitle, win::MB_YESNO | win::MB_ICONEXCLAMATION);
    if (answer != win::IDYES) return;
    CmCalculatorSetting();
  }
}
