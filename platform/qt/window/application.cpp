/*
 * Sets up Qt around one TApplication and runs the main window's life. The constructor fixes locale
 * and display settings before it makes the QApplication and installs translations after; when a Qt
 * application exists already, it only joins that one. Run creates and shows the window, serves
 * events until the loop ends, then destroys the window.
 */
#include "platform/api/application.h"

#include <QApplication>
#include <vector>

#include "japanese_locale.h"
#include "platform/api/frame_window.h"
#include "platform/api/session_end.h"
#include "platform/qt/modal/key_repeat_guard.h"
#include "platform/qt/window_host.h"
#include "qt_translations.h"

namespace win {

// QApplication keeps references to argc and argv, so they are declared before it and thus
// destroyed after it.
struct TApplicationImpl {
  int argc = 0;
  std::vector<char*> argv;
  std::string fallbackName = "dazezed";
  std::unique_ptr<QApplication> ownApplication;
};

namespace {

TApplication* current = nullptr;

}  // namespace

TApplication::TApplication(std::string_view name, int argc, char** argv)
    : name_(name), impl_(std::make_unique<TApplicationImpl>()) {
  current = this;
  if (QCoreApplication::instance()) {
    PinDisplaySettingsAfterApplication();
    return;
  }
  UseJapaneseLocale();
  PinDisplaySettingsBeforeApplication();
  if (argc > 0 && argv) {
    impl_->argv.assign(argv, argv + argc);
  } else {
    impl_->argv.push_back(impl_->fallbackName.data());
  }
  impl_->argc = static_cast<int>(impl_->argv.size());
  // The closing null is added after argc is taken, so it is not counted: without arguments argv
  // holds the fallback name and null, and argc is 1.
  impl_->argv.push_back(nullptr);
  impl_->ownApplication = std::make_unique<QApplication>(impl_->argc, impl_->argv.data());
  PinDisplaySettingsAfterApplication();
  InstallQtTranslations();
}

// The main window goes before the host application it lives in.
TApplication::~TApplication() {
  mainWindow_.reset();
  // A TApplication made later has taken over as current and must stay so.
  if (current == this) current = nullptr;
}

TApplication* TApplication::Current() { return current; }

void TApplication::InitMainWindow() {}

void TApplication::SetMainWindow(TFrameWindow* window) { mainWindow_.reset(window); }

void TApplication::PumpWaitingMessages() { QCoreApplication::processEvents(); }

int TApplication::Run() {
  InitMainWindow();
  if (!mainWindow_ || !mainWindow_->Create()) return 1;
  mainWindow_->Show(SW_SHOW);
  // Watched until the main window's tear-down has written its files, so that
  // a late signal cannot cut the writing short.
  TSessionEndWatch sessionEnd(*mainWindow_);
  GuardKeyRepeats();
  const int exitCode = QApplication::exec();
  mainWindow_.reset();
  return exitCode;
}

}  // namespace win
