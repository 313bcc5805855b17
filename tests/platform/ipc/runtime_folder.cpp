#include "runtime_folder.h"

namespace win::test {

// QTemporaryDir creates its folder with mode 0700.
TRuntimeFolder::TRuntimeFolder() {
  environment_.Set("XDG_RUNTIME_DIR", folder_.path().toStdString());
}

}  // namespace win::test
