// The one font of the layer's message boxes.
#pragma once

#include <QFont>

namespace win {

// The dialogs' face, ＭＳ Ｐゴシック 9 point as the installed font that stands
// for it: it has every character of the program's texts, so no character of
// a box is drawn in a fallback font (Qt would draw digits that follow
// Japanese text in the Japanese fallback of a Latin default font).
QFont BoxFont();

}  // namespace win
