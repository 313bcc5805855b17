// CF_TEXT to and from the QString the desktop's clipboard holds (the
// conversion itself is platform/host/cf_text.h).
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace win {

std::string CfTextFromHost(const QString& text);
QString HostFromCfText(std::string_view cp932);

}  // namespace win
