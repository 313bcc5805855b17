/*
 * Both directions go through UTF-8, the form the CF_TEXT conversion takes and gives, while QString
 * holds UTF-16.
 */
#include "clipboard_text.h"

#include "platform/host/cf_text.h"

namespace win {

std::string CfTextFromHost(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return CfTextFromUtf8(std::string_view(utf8.constData(), utf8.size()));
}

QString HostFromCfText(std::string_view cp932) {
  return QString::fromStdString(Utf8FromCfText(cp932));
}

}  // namespace win
