#include "platform/application.h"

#include <QApplication>
#include <vector>

#include "platform/frame_window.h"
#include "platform/messages.h"
#include "platform/modal_hooks.h"
#include "platform/qt/window_host.h"
#include "qt_translations.h"

namespace win {

struct TApplicationImpl {
  int argc = 0;
  std::vector<char*> argv;
  std::string fallbackName = "dazezed";
  std::unique_ptr<QApplication> ownApplication;
};

namespace {

TApplication* current = nullptr;

// What the modal boxes need of the windows: the drawing so far shown under a
// box, and a Help button that asks the owner with WM_HELP.
void LendWindowsToModalBoxes() {
  SetPreModalHook(FlushAllWindows);
  SetHelpHandler([](HWND owner) { SendMessage(owner, WM_HELP); });
}

}  // namespace

TApplication::TApplication(std::string_view name, int argc, char** argv)
    : name_(name), impl_(std::make_unique<TApplicationImpl>()) {
  current = this;
  LendWindowsToModalBoxes();
  if (QCoreApplication::instance()) {
    PinDisplaySettingsAfterApplication();
    return;
  }
  PinDisplaySettingsBeforeApplication();
  if (argc > 0 && argv) {
    impl_->argv.assign(argv, argv + argc);
  } else {
    impl_->argv.push_back(impl_->fallbackName.data());
  }
  impl_->argc = static_cast<int>(impl_->argv.size());
  impl_->argv.push_back(nullptr);
  impl_->ownApplication = std::make_unique<QApplication>(impl_->argc, impl_->argv.data());
  PinDisplaySettingsAfterApplication();
  InstallQtTranslations();
}

// The main window goes before the host application it lives in.
TApplication::~TApplication() {
  mainWindow_.reset();
  if (current == this) current = nullptr;
  SetPreModalHook({});
  SetHelpHandler({});
}

TApplication* TApplication::Current() { return current; }

void TApplication::InitMainWindow() {}

void TApplication::SetMainWindow(TFrameWindow* window) { mainWindow_.reset(window); }

int TApplication::Run() {
  InitMainWindow();
  if (!mainWindow_ || !mainWindow_->Create()) return 1;
  mainWindow_->Show(SW_SHOW);
  const int exitCode = QApplication::exec();
  mainWindow_.reset();
  return exitCode;
}

}  // namespace win
