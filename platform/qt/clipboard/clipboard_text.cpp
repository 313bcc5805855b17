#include "clipboard_text.h"

#include "platform/encoding.h"

namespace win {
namespace {

std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

std::string CfTextFromHost(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return LoneLfToCrLf(Utf8ToCp932(UpToZero(std::string_view(utf8.constData(), utf8.size()))));
}

QString HostFromCfText(std::string_view cp932) {
  return QString::fromStdString(Cp932ToUtf8(CrLfToLf(UpToZero(cp932))));
}

}  // namespace win
