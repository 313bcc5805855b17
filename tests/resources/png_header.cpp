/*
 * Loads the whole file and walks its chunks from the signature up to the first IDAT, collecting
 * format fields on the way; a chunk that runs past the end of the file discards the result.
 */
#include "png_header.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

}  // namespace

std::optional<PngHeader> ReadPngHeader(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  // 33 bytes are the 8-byte signature plus a complete IHDR chunk: 4 length, 4 type, 13 data and 4
  // CRC.
  if (bytes.size() < 33 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    return std::nullopt;
  }
  PngHeader header;
  std::size_t at = kSignature.size();
  while (at + 8 <= bytes.size()) {
    const std::size_t length = BigEndian(bytes, at);
    const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
    // A chunk takes 12 bytes besides its data, so this bound also keeps the field reads below
    // inside the buffer.
    if (at + 12 + length > bytes.size()) return std::nullopt;
    if (type == "IHDR" && length >= 10) {
      header.width = static_cast<int>(BigEndian(bytes, at + 8));
      header.height = static_cast<int>(BigEndian(bytes, at + 12));
      header.bitDepth = bytes[at + 16];
      header.colourType = static_cast<PngColourType>(bytes[at + 17]);
    } else if (type == "PLTE") {
      header.paletteEntries = static_cast<int>(length / 3);
    } else if (type == "IDAT") {
      break;
    }
    at += 12 + length;
  }
  return header;
}
