// Drives a dialog from inside its Execute(): each step runs from a zero
// timer in the dialog's nested event loop, after what the step before it
// posted has been delivered. A dialog still open when the watchdog fires
// fails the test and is ended, so a test never hangs; a dialog that ends
// before every step ran fails it too.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <vector>

#include "platform/api/dialog.h"

class TDialogScript : public QObject {
 public:
  // What Execute() returns when the watchdog ended the dialog.
  static constexpr int kTimedOut = -100;

  explicit TDialogScript(win::TDialog& dialog,
                         std::chrono::milliseconds watchdog = std::chrono::seconds(10));

  TDialogScript& Then(std::function<void()> step);
  // Runs the dialog with the steps; returns what Execute() returned.
  int Execute();

 private:
  void RunStep();

  win::TDialog& dialog_;
  std::chrono::milliseconds watchdog_;
  std::vector<std::function<void()>> steps_;
  std::size_t next_ = 0;
};

// The widget of the dialog's control with that id.
QWidget* Item(const win::TDialog& dialog, int id);
// The control that has the dialog's focus, whether or not the window
// system has activated the dialog yet.
QWidget* FocusedItem(const win::TDialog& dialog);
// Types text into the focused widget of the dialog, as the keyboard does.
void TypeText(QWidget* widget, const QString& text);
void PressKey(QWidget* widget, Qt::Key key);
void Click(QWidget* widget);
