/*
 * Keeps a logical font's description as given, with no checks or conversion; the host font is
 * worked out from it later. Orientation, both precisions and quality are accepted for the
 * signature's sake and dropped.
 */
#include "platform/api/gdi_objects.h"

namespace win {

TFont::TFont(std::string_view faceName, int height, int width, int escapement, int /*orientation*/,
             int weight, bool italic, bool underline, bool strikeOut, int charSet,
             int /*outputPrecision*/, int /*clipPrecision*/, int /*quality*/, int pitchAndFamily)
    : faceName_(faceName),
      height_(height),
      width_(width),
      escapement_(escapement),
      weight_(weight),
      italic_(italic),
      underline_(underline),
      strikeOut_(strikeOut),
      charSet_(charSet),
      pitchAndFamily_(pitchAndFamily) {}

}  // namespace win
