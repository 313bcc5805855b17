// The program's CP932 texts as Qt shows them.
#pragma once

#include <QString>
#include <string_view>

#include "platform/host/encoding.h"

namespace win {

inline QString QtText(std::string_view cp932) { return QString::fromStdString(Cp932ToUtf8(cp932)); }

}  // namespace win
