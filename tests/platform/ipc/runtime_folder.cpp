/*
 * Points XDG_RUNTIME_DIR at a temporary folder for the object's lifetime and then puts the earlier
 * state back.
 */
#include "runtime_folder.h"

#include <QCoreApplication>

namespace win::test {

TRuntimeFolder::TRuntimeFolder()
    : previous_(qgetenv("XDG_RUNTIME_DIR")),
      hadPrevious_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
  // QTemporaryDir creates its folder with mode 0700.
  qputenv("XDG_RUNTIME_DIR", folder_.path().toLocal8Bit());
}

TRuntimeFolder::~TRuntimeFolder() {
  // A variable that was set but empty must come back empty, not unset.
  if (hadPrevious_)
    qputenv("XDG_RUNTIME_DIR", previous_);
  else
    qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace win::test
