// CF_TEXT at the desktop's edge: CP932 with CR LF inside the program, UTF-8
// with LF on the desktop. CF_TEXT ends at its zero byte on either side.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace win {

// What CP932 cannot hold becomes '?'; a lone LF becomes CR LF.
std::string CfTextFromHost(const QString& text);
// CR LF becomes LF.
QString HostFromCfText(std::string_view cp932);

}  // namespace win
