// A private XDG_RUNTIME_DIR of the test's own, so no running instance of the
// user's ever hears a test's message.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>

namespace win::test {

class TRuntimeFolder {
 public:
  TRuntimeFolder();
  ~TRuntimeFolder();
  TRuntimeFolder(const TRuntimeFolder&) = delete;
  TRuntimeFolder& operator=(const TRuntimeFolder&) = delete;

  QString Path() const { return folder_.path(); }
  bool IsValid() const { return folder_.isValid(); }

 private:
  QTemporaryDir folder_;
  QByteArray previous_;
  bool hadPrevious_;
};

// Runs the event loop until `done` holds or `timeoutMs` pass; the result is `done()`.
bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 10000);

}  // namespace win::test
