/*
 * Feeds queued steps to a dialog one timer shot at a time: Execute arms the first shot and the
 * watchdog before entering the dialog's own loop, and RunStep arms each next shot once its step
 * has returned. The shared next_ counts the steps started, which lets Execute tell whether the
 * dialog ended early. The free functions find controls and send them input.
 */
#include "dialog_script.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTimer>
#include <QtTest/QTest>

#include "platform/qt/hwnd_cast.h"

TDialogScript::TDialogScript(win::TDialog& dialog, std::chrono::milliseconds watchdog)
    : dialog_(dialog), watchdog_(watchdog) {}

TDialogScript& TDialogScript::Then(std::function<void()> step) {
  steps_.push_back(std::move(step));
  return *this;
}

void TDialogScript::RunStep() {
  if (next_ >= steps_.size()) return;
  steps_[next_++]();
  if (next_ < steps_.size()) QTimer::singleShot(0, this, [this] { RunStep(); });
}

int TDialogScript::Execute() {
  QTimer::singleShot(0, this, [this] { RunStep(); });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, this, [this] {
    ADD_FAILURE() << "the dialog is still open after step " << next_ << " of " << steps_.size();
    dialog_.EndDialog(kTimedOut);
  });
  watchdog.start(watchdog_);
  const int result = dialog_.Execute();
  EXPECT_EQ(next_, steps_.size()) << "the dialog ended before all steps ran";
  // A shot still pending after the dialog has ended then finds nothing left and returns in
  // RunStep.
  next_ = steps_.size();
  return result;
}

QWidget* Item(const win::TDialog& dialog, int id) { return ToWidget(dialog.GetDlgItem(id)); }

QWidget* FocusedItem(const win::TDialog& dialog) {
  return ToWidget(dialog.GetHandle())->focusWidget();
}

void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // Key code 0: the character travels in the text alone, and no release follows.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(widget, &press);
  }
}

void PressKey(QWidget* widget, Qt::Key key) { QTest::keyClick(widget, key); }

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
