/*
 * Reads a whole Qt resource into a string; one that cannot be opened gives an empty string, just
 * like an empty resource.
 */
#include "platform/api/resource_bytes.h"

#include <QFile>
#include <QString>

namespace win {

std::string ResourceBytes(std::string_view name) {
  QFile file(QStringLiteral(":/") + QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  if (!file.open(QIODevice::ReadOnly)) return std::string();
  QByteArray bytes = file.readAll();
  // The explicit size keeps zero bytes inside binary data.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace win
