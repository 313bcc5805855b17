// From a logical font to the installed font that stands for it.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "platform/api/gdi_objects.h"

namespace win {

// The installed family for a CP932 face name: the MS faces map to the IPA
// and Liberation fonts; any other name is taken as it is.
QString HostFamily(std::string_view faceName);
// Pixel size for a CreateFont height: below 0 the character height itself;
// above 0 the cell height, converted through the font's em square and its
// Windows ascent and descent (OS/2 table); 0 a default cell height.
int PixelSizeForHeight(const QString& family, int height);
// The font to draw with; heightScale turns logical into device units.
QFont HostFont(const TFont& font, double heightScale);
// The font of a new device context.
QFont DefaultHostFont();

}  // namespace win
