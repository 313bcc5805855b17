/*
 * Turns a logical font into a QFont in three steps: the face name becomes an installed family, the
 * height a pixel size, and the remaining attributes are copied over. Positive heights need the
 * family's own metrics, so the family has to be settled before the size. The default font takes
 * the same path with a fixed family and cell height.
 */
#include "font_mapping.h"

#include <QHash>
#include <QRawFont>
#include <algorithm>
#include <cmath>

#include "platform/host/encoding.h"

namespace win {
namespace {

constexpr int kDefaultCellHeight = 16;

struct TFaceAlias {
  const char* faceName;
  const char* family;
};

constexpr TFaceAlias kFaceAliases[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},     {"ＭＳ 明朝", "IPAMincho"},
    {"Arial", "Liberation Sans"},
};

// Font tables store numbers high byte first. A missing or short table reads as 0, which EmPerCell
// takes as "no metrics" and answers with ratio 1.
int BigEndian16(const QByteArray& table, int offset) {
  if (table.size() < offset + 2) return 0;
  return static_cast<unsigned char>(table[offset]) << 8 |
         static_cast<unsigned char>(table[offset + 1]);
}

// unitsPerEm / (usWinAscent + usWinDescent), or 1 when the tables are missing.
double EmPerCell(const QString& family) {
  // Loading a raw font and its tables is costly, so each family is measured once; the ratio does
  // not depend on the size asked for.
  static QHash<QString, double> cache;
  if (auto found = cache.constFind(family); found != cache.constEnd()) return *found;
  QFont font(family);
  font.setPixelSize(100);
  const QRawFont raw = QRawFont::fromFont(font);
  const int unitsPerEm = BigEndian16(raw.fontTable("head"), 18);
  const QByteArray os2 = raw.fontTable("OS/2");
  const int cell = BigEndian16(os2, 74) + BigEndian16(os2, 76);
  const double ratio = unitsPerEm > 0 && cell > 0 ? double(unitsPerEm) / cell : 1.0;
  cache.insert(family, ratio);
  return ratio;
}

QFont::Weight HostWeight(int weight) {
  // A weight of 0 means "don't care" and becomes normal.
  if (weight <= 0) return QFont::Normal;
  // Rounds to the nearest hundred within 100 to 900: 449 gives 400, 450 gives 500, and 1000 is
  // held at 900.
  const int hundreds = std::clamp((weight + 50) / 100, 1, 9);
  return static_cast<QFont::Weight>(hundreds * 100);
}

QFont PreparedFont(const QString& family, int pixelSize) {
  QFont font(family);
  // Qt rejects a pixel size of 0 or less, so a tiny scaled font still gets one pixel.
  font.setPixelSize(std::max(1, pixelSize));
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setKerning(false);
  return font;
}

}  // namespace

QString HostFamily(std::string_view faceName) {
  // The alias table is in UTF-8, so the CP932 name is converted before the exact comparison.
  const std::string utf8 = Cp932ToUtf8(faceName);
  for (const TFaceAlias& alias : kFaceAliases) {
    if (utf8 == alias.faceName) return QString::fromUtf8(alias.family);
  }
  return QString::fromStdString(utf8);
}

int PixelSizeForHeight(const QString& family, int height) {
  if (height < 0) return -height;
  const int cell = height == 0 ? kDefaultCellHeight : height;
  // With 1000 units per em and a Windows ascent plus descent of 1250 the ratio is 0.8, so a cell
  // height of 20 gives 16 pixels.
  return static_cast<int>(std::lround(cell * EmPerCell(family)));
}

QFont HostFont(const TFont& logical, double heightScale) {
  const QString family = HostFamily(logical.GetFaceName());
  // Scaling keeps the sign, which still tells character height from cell height: -12 at scale 1.5
  // becomes -18, hence 18 pixels.
  const int height = static_cast<int>(std::lround(logical.GetHeight() * heightScale));
  QFont font = PreparedFont(family, PixelSizeForHeight(family, height));
  font.setWeight(HostWeight(logical.GetWeight()));
  font.setItalic(logical.IsItalic());
  font.setUnderline(logical.IsUnderline());
  font.setStrikeOut(logical.IsStrikeOut());
  // The pitch sits in the low two bits; the family bits above it are masked off.
  font.setFixedPitch((logical.GetPitchAndFamily() & 0x3) == FIXED_PITCH);
  return font;
}

QFont DefaultHostFont() {
  const QString family = QStringLiteral("IPAPGothic");
  return PreparedFont(family, PixelSizeForHeight(family, kDefaultCellHeight));
}

}  // namespace win
