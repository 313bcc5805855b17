/*
 * Gives each listed environment variable a folder of its own name under the temporary root, which
 * lasts as long as the object.
 */
#include "private_home.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QFile>

TPrivateHome::TPrivateHome() {
  const char* variables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                             "XDG_CACHE_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR"};
  for (const char* variable : variables) {
    const QByteArray folder = QFile::encodeName(root_.filePath(variable));
    mkdir(folder.constData(), 0700);
    qputenv(variable, folder);
  }
}
