#include <QApplication>
#include <QPointer>
#include <QWindow>

#include "help_host.h"
#include "help_pages.h"
#include "platform/api/help.h"
#include "platform/qt/hwnd_cast.h"

namespace win {
namespace {

QPointer<THelpWindow>& HelpWindowSlot() {
  static QPointer<THelpWindow> window;
  return window;
}

// Closing only hides the window, so it lives until the application is torn
// down; post routines run first then, while widgets still work.
void DeleteHelpWindow() { delete HelpWindowSlot().data(); }

THelpWindow& HelpWindow() {
  QPointer<THelpWindow>& window = HelpWindowSlot();
  if (!window) {
    window = new THelpWindow;
    qAddPostRoutine(DeleteHelpWindow);
  }
  return *window;
}

// Help asked for by a modal box's Help button must be usable while the box
// stays open. A modal window blocks every window but those it is the
// transient parent of, so the help window becomes one of those.
void KeepUsableUnderModal(THelpWindow& window) {
  window.winId();
  window.windowHandle()->setTransientParent(QGuiApplication::modalWindow());
}

void BringToFront(THelpWindow& window) {
  KeepUsableUnderModal(window);
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

bool ShowHelp(HWND owner, const QString& folder, const QString& pageName) {
  THelpWindow& window = HelpWindow();
  window.ShowPage(folder, pageName);
  window.PlaceOnce(ToWidget(owner));
  BringToFront(window);
  return true;
}

void QuitHelp(const QString& folder) {
  THelpWindow* window = HelpWindowSlot();
  if (window && window->Folder() == folder) window->close();
}

}  // namespace

THelpWindow* OpenHelpWindow() { return HelpWindowSlot(); }

void DestroyHelpWindow() { DeleteHelpWindow(); }

bool WinHelp(HWND owner, const std::string& helpPath, unsigned command, unsigned long data) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  const QString folder = HelpFolder(helpPath);
  switch (command) {
    case HELP_CONTEXT:
      return ShowHelp(owner, folder, ContextPageName(data));
    case HELP_FINDER:
      return ShowHelp(owner, folder, QString::fromLatin1(kContentsPage));
    case HELP_QUIT:
      QuitHelp(folder);
      return true;
    default:
      return false;
  }
}

}  // namespace win
