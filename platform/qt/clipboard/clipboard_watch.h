// Watches the desktop clipboard for the viewers. The program's own writes
// go through here: their notification comes from the writer's close, and the
// changes Qt or the display report for them are dropped. Qt reports our own
// setText at once and, on X11, a clear() once more later; a later report
// that still finds the clipboard as we left it is such an echo.
#pragma once

#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

#include "platform/api/clipboard_viewer.h"

namespace win {

class TClipboardWatch : public QObject {
  Q_OBJECT

 public:
  // The watch of the running Qt application, created on first use.
  static TClipboardWatch& Instance();

  TClipboardViewerId Add(std::function<void()> onChange);
  void Remove(TClipboardViewerId id);

  void PutText(const QString& text);
  void Clear();
  void NotifyViewers();
  // While muted (handing the text over at exit) no viewer is called.
  void SetMuted(bool muted) { muted_ = muted; }

 private:
  explicit TClipboardWatch(QObject* parent);
  void OnDataChanged();
  bool IsEcho() const;

  enum class TLastWrite { kNone, kText, kCleared };
  std::map<TClipboardViewerId, std::function<void()>> viewers_;
  TClipboardViewerId nextId_ = 1;
  TLastWrite lastWrite_ = TLastWrite::kNone;
  QPointer<QMimeData> ownText_;  // becomes null once Qt lets go of it
  bool writing_ = false;
  bool muted_ = false;
};

}  // namespace win
