// A private XDG_RUNTIME_DIR of the test's own, so no running instance of the
// user's ever hears a test's message.
#pragma once

#include "environment_override.h"
#include "qt_event_wait.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>

namespace win::test {

class TRuntimeFolder {
 public:
  TRuntimeFolder();
  TRuntimeFolder(const TRuntimeFolder&) = delete;
  TRuntimeFolder& operator=(const TRuntimeFolder&) = delete;

  QString Path() const { return folder_.path(); }
  bool IsValid() const { return folder_.isValid(); }

 private:
  QTemporaryDir folder_;
  TEnvironmentOverride environment_;
};

}  // namespace win::test
