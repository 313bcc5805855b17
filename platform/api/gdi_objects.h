// Colours, pens, brushes, fonts and bitmaps that a device context draws with.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/windows_types.h"

namespace win {

class TColor {
 public:
  constexpr TColor(int red, int green, int blue)
      : red_(static_cast<std::uint8_t>(red)),
        green_(static_cast<std::uint8_t>(green)),
        blue_(static_cast<std::uint8_t>(blue)) {}
  constexpr int Red() const { return red_; }
  constexpr int Green() const { return green_; }
  constexpr int Blue() const { return blue_; }
  friend constexpr bool operator==(const TColor&, const TColor&) = default;

  static const TColor Black;
  static const TColor White;

 private:
  std::uint8_t red_, green_, blue_;
};

inline constexpr TColor TColor::Black{0, 0, 0};
inline constexpr TColor TColor::White{255, 255, 255};

// A solid pen; the width is in logical units.
class TPen {
 public:
  explicit TPen(TColor color, int width = 1, int style = PS_SOLID)
      : color_(color), width_(width), style_(style) {}
  TColor GetColor() const { return color_; }
  int GetWidth() const { return width_; }
  int GetStyle() const { return style_; }

 private:
  TColor color_;
  int width_;
  int style_;
};

class TBrush {
 public:
  explicit TBrush(TColor color) : color_(color) {}
  TColor GetColor() const { return color_; }

 private:
  TColor color_;
};

// A logical font as CreateFont takes it: the face name in CP932; a height
// above 0 is the cell height (ascent + descent), below 0 the character
// height, 0 the default size; all in logical units. The orientation, the
// precisions and the quality are taken and ignored: text is drawn upright at
// the toolkit's own quality.
class TFont {
 public:
  TFont(std::string_view faceName, int height, int width = 0, int escapement = 0,
        int orientation = 0, int weight = FW_NORMAL, bool italic = false, bool underline = false,
        bool strikeOut = false, int charSet = DEFAULT_CHARSET, int outputPrecision = 0,
        int clipPrecision = 0, int quality = 0, int pitchAndFamily = DEFAULT_PITCH);

  const std::string& GetFaceName() const { return faceName_; }
  int GetHeight() const { return height_; }
  int GetWidth() const { return width_; }
  int GetEscapement() const { return escapement_; }
  int GetWeight() const { return weight_; }
  bool IsItalic() const { return italic_; }
  bool IsUnderline() const { return underline_; }
  bool IsStrikeOut() const { return strikeOut_; }
  int GetCharSet() const { return charSet_; }
  int GetPitchAndFamily() const { return pitchAndFamily_; }

 private:
  std::string faceName_;
  int height_, width_, escapement_, weight_;
  bool italic_, underline_, strikeOut_;
  int charSet_, pitchAndFamily_;
};

struct TBitmapData;

// A picture: a compiled-in resource or a blank one of a given size. A
// resource that is missing or cannot be decoded gives an invalid bitmap,
// which draws nothing.
class TBitmap {
 public:
  explicit TBitmap(int resourceId);
  explicit TBitmap(std::string_view resourceName);
  TBitmap(int width, int height);
  ~TBitmap();
  TBitmap(const TBitmap&);
  TBitmap& operator=(const TBitmap&);

  bool IsValid() const;
  int Width() const;
  int Height() const;
  // Shared with every copy, as a bitmap handle is.
  TBitmapData& Data() const { return *data_; }

 private:
  std::shared_ptr<TBitmapData> data_;
};

// Makes encoded picture bytes (PNG, BMP) loadable as a bitmap resource. A
// resource not registered is looked up in the Qt resources as
// ":/bitmaps/<id>.png" or ":/bitmaps/<name>.png".
void RegisterBitmapResource(int id, std::span<const unsigned char> imageBytes);
void RegisterBitmapResource(std::string_view name, std::span<const unsigned char> imageBytes);

}  // namespace win
