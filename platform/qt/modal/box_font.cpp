#include "box_font.h"

#include "platform/dialog_units.h"
#include "platform/encoding.h"
#include "platform/gdi_objects.h"
#include "platform/qt/window/font_mapping.h"

namespace win {

QFont BoxFont() {
  static const std::string kFace = Utf8ToCp932("ＭＳ Ｐゴシック");
  return HostFont(TFont(kFace, DialogFontHeight(9)), 1.0);
}

}  // namespace win
