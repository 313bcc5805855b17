// Icons by resource name, as RegisterIconResource made them known.
#pragma once

#include <QImage>
#include <string_view>

namespace win {

// The icon's picture, or a null image when there is none.
QImage LoadIconResource(std::string_view name);

}  // namespace win
