/*
 * Makes the message box font from a face name that is converted to CP932 once and then kept.
 */
#include "box_font.h"

#include "platform/api/dialog_units.h"
#include "platform/api/gdi_objects.h"
#include "platform/host/encoding.h"
#include "platform/qt/window/font_mapping.h"

namespace win {

QFont BoxFont() {
  static const std::string kFace = Utf8ToCp932("ＭＳ Ｐゴシック");
  return HostFont(TFont(kFace, DialogFontHeight(9)), 1.0);
}

}  // namespace win
