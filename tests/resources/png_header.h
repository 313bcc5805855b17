// The storage format of a PNG file as its header chunks state it, which
// QImage hides once the picture is loaded.
#pragma once

#include <optional>
#include <string>

enum class PngColourType { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

struct PngHeader {
  int width = 0;
  int height = 0;
  int bitDepth = 0;
  PngColourType colourType = PngColourType::kGrey;
  int paletteEntries = 0;  // 0 without a PLTE chunk
};

// Nothing when the file cannot be read or is not a PNG file.
std::optional<PngHeader> ReadPngHeader(const std::string& path);
