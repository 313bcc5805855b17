/*
 * Turns a picture into the bytes of a GIF file in two steps. ToGifPalette reduces it to at most
 * 256 colours, and EncodeGif writes the header, the palette and the compressed pixels.
 * CompressIndices finds the LZW codes and passes them to TCodeWriter, which packs them into bytes.
 * The encoder reads one byte per pixel, so it needs the 8-bit indexed image that the first step
 * returns.
 */
#include "gif_file.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr int kMinCodeSize = 8;
constexpr int kClearCode = 1 << kMinCodeSize;
constexpr int kEndCode = kClearCode + 1;
constexpr int kMaxCode = 4095;

// Packs codes least significant bit first into sub-blocks of 255 bytes.
class TCodeWriter {
 public:
  void Write(std::uint32_t code, int bits) {
    // Fewer than 8 bits wait here between calls, so a code of up to 12 bits fits. Writing 256 in 9
    // bits emits byte 0 and keeps a single 1 bit; a 9-bit 5 then goes in above it, giving 11 as
    // the next byte with 2 bits left over.
    buffer_ |= code << filled_;
    filled_ += bits;
    while (filled_ >= 8) {
      bytes_.push_back(static_cast<char>(buffer_ & 0xFF));
      buffer_ >>= 8;
      filled_ -= 8;
    }
  }
  QByteArray Blocks() {
    if (filled_ > 0) bytes_.push_back(static_cast<char>(buffer_ & 0xFF));
    filled_ = 0;
    QByteArray blocks;
    // Each block starts with its length: 600 bytes become blocks of 255, 255 and 90. The zero
    // length after the loop ends the data.
    for (qsizetype at = 0; at < bytes_.size(); at += 255) {
      const qsizetype length = std::min<qsizetype>(255, bytes_.size() - at);
      blocks.append(static_cast<char>(length));
      blocks.append(bytes_.mid(at, length));
    }
    blocks.append('\0');
    return blocks;
  }

 private:
  QByteArray bytes_;
  std::uint32_t buffer_ = 0;
  int filled_ = 0;
};

// The LZW dictionary as a tree: the code that extends a code by one index.
using TCodeTree = std::vector<std::array<std::uint16_t, 256>>;

QByteArray CompressIndices(const QImage& indexed) {
  TCodeWriter writer;
  TCodeTree tree(kMaxCode + 1);
  int codeSize = kMinCodeSize + 1;
  int lastCode = kEndCode;
  writer.Write(kClearCode, codeSize);
  int current = -1;
  for (int y = 0; y < indexed.height(); ++y) {
    const uchar* row = indexed.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x) {
      const int index = row[x];
      if (current < 0) {
        current = index;
      } else if (tree[current][index] != 0) {
        // Zero can mean "no entry" because new codes start at 258, after the clear and end codes.
        current = tree[current][index];
      } else {
        writer.Write(static_cast<std::uint32_t>(current), codeSize);
        tree[current][index] = static_cast<std::uint16_t>(++lastCode);
        // Codes grow by a bit as soon as the newest one no longer fits: adding 512 raises the
        // width from 9 to 10. The limit of 4095 still fits in 12 bits.
        if (lastCode >= (1 << codeSize)) ++codeSize;
        if (lastCode == kMaxCode) {
          // The dictionary is full. The clear code still goes out at the old width, and afterwards
          // the tree, the width and the numbering start afresh together.
          writer.Write(kClearCode, codeSize);
          tree.assign(kMaxCode + 1, {});
          codeSize = kMinCodeSize + 1;
          lastCode = kEndCode;
        }
        // The pixel that ended the match has not been written yet, so it begins the next string.
        current = index;
      }
    }
  }
  writer.Write(static_cast<std::uint32_t>(current), codeSize);
  writer.Write(kClearCode, codeSize);
  writer.Write(kEndCode, kMinCodeSize + 1);
  return writer.Blocks();
}

void AppendWord(QByteArray& bytes, int value) {
  bytes.append(static_cast<char>(value & 0xFF));
  bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

}  // namespace

QImage ToGifPalette(const QImage& image) {
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) ++counts[source.pixel(x, y)];
  }
  std::vector<std::pair<int, QRgb>> byCount;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    byCount.emplace_back(it.value(), it.key());
  std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
    // Equal counts are ordered by colour value, because QHash promises no order and the palette
    // should not vary between runs.
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  QList<QRgb> palette;
  for (std::size_t i = 0; i < byCount.size() && i < 256; ++i) palette.append(byCount[i].second);
  return source.convertToFormat(QImage::Format_Indexed8, palette,
                                Qt::ThresholdDither | Qt::AvoidDither);
}

QByteArray EncodeGif(const QImage& indexed) {
  QByteArray gif("GIF89a");
  AppendWord(gif, indexed.width());
  AppendWord(gif, indexed.height());
  gif.append(static_cast<char>(0xF7));  // a global palette of 256 entries
  gif.append('\0');                     // background colour index
  gif.append('\0');                     // square pixels
  const QList<QRgb> palette = indexed.colorTable();
  for (int i = 0; i < 256; ++i) {
    // The header announces 256 entries, so a shorter palette is filled up with black to the full
    // 768 bytes.
    const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
    gif.append(static_cast<char>(qRed(colour)));
    gif.append(static_cast<char>(qGreen(colour)));
    gif.append(static_cast<char>(qBlue(colour)));
  }
  gif.append(',');
  AppendWord(gif, 0);
  AppendWord(gif, 0);
  AppendWord(gif, indexed.width());
  AppendWord(gif, indexed.height());
  gif.append('\0');  // no local palette, not interlaced
  gif.append(static_cast<char>(kMinCodeSize));
  gif.append(CompressIndices(indexed));
  gif.append(';');
  return gif;
}
