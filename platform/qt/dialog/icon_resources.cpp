/*
 * Keeps encoded icon images by name for the whole process and decodes one each time it is loaded.
 */
#include "icon_resources.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include "platform/api/controls.h"

namespace win {
namespace {

QHash<QString, QByteArray>& RegisteredIcons() {
  static QHash<QString, QByteArray> icons;
  return icons;
}

QString KeyOf(std::string_view name) {
  return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

}  // namespace

void RegisterIconResource(std::string_view name, std::span<const unsigned char> imageBytes) {
  // QByteArray copies the bytes, so the caller's buffer may go afterwards. The same name again
  // replaces the earlier image.
  RegisteredIcons().insert(KeyOf(name), QByteArray(reinterpret_cast<const char*>(imageBytes.data()),
                                                   qsizetype(imageBytes.size())));
}

QImage LoadIconResource(std::string_view name) {
  QImage image;
  const QString key = KeyOf(name);
  if (auto found = RegisteredIcons().constFind(key); found != RegisteredIcons().constEnd()) {
    image.loadFromData(*found);
  } else {
    // Only an unregistered name falls back to the Qt resources; registered bytes that cannot be
    // decoded give a null image.
    image.load(QStringLiteral(":/icons/%1.png").arg(key));
  }
  return image;
}

}  // namespace win
