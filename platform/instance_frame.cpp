/*
 * Turns a frame into bytes and back: a four-byte length, then a body of magic, version, kind,
 * message, wParam and lParam. The encoder appends the fields in order, while the decoder reads
 * them at fixed body offsets, so the two must change together. Decoding works on a buffer that may
 * still be filling and sets frame and consumed only for a complete frame.
 */
#include "instance_frame.h"

#include <algorithm>

namespace win {
namespace {

constexpr char kMagic[] = {'D', 'Z', 'S', 'I'};

template <typename T>
void Put(std::string& out, T value) {
  // A negative value wraps here and Get casts it back, so an lParam of -1 travels as eight FF
  // bytes.
  auto bits = static_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>(bits >> (8 * i)));
}

// Does no bounds check: the caller makes sure that offset + sizeof(T) bytes are there. Reads the
// low byte first, as Put writes it, whatever the host's byte order.
template <typename T>
T Get(std::string_view bytes, std::size_t offset) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i)
    bits |= std::uint64_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
  return static_cast<T>(bits);
}

bool KnownKind(std::uint16_t kind) {
  return kind == static_cast<std::uint16_t>(TFrameKind::kRequest) ||
         kind == static_cast<std::uint16_t>(TFrameKind::kReply);
}

}  // namespace

std::string EncodeFrame(const TInstanceFrame& frame) {
  std::string out;
  out.reserve(kFrameLengthSize + kFrameBodySize);
  Put<std::uint32_t>(out, kFrameBodySize);
  out.append(kMagic, sizeof kMagic);
  Put<std::uint16_t>(out, kFrameVersion);
  Put<std::uint16_t>(out, static_cast<std::uint16_t>(frame.kind));
  Put<std::uint32_t>(out, frame.message);
  Put<std::uint64_t>(out, frame.wParam);
  Put<std::int64_t>(out, frame.lParam);
  return out;
}

TFrameRead DecodeFrame(std::string_view buffer, TInstanceFrame& frame, std::size_t& consumed) {
  if (buffer.size() < kFrameLengthSize) return TFrameRead::kIncomplete;
  const auto length = Get<std::uint32_t>(buffer, 0);
  // Checked before waiting for the body, so an absurd length cannot keep the caller collecting
  // bytes.
  if (length < kFrameBodySize || length > kFrameBodyCap) return TFrameRead::kInvalid;
  // Judge the header as far as it has arrived, so garbage is dropped at once.
  const std::string_view body = buffer.substr(kFrameLengthSize);
  const std::size_t magicSeen = std::min(body.size(), sizeof kMagic);
  if (body.substr(0, magicSeen) != std::string_view(kMagic, magicSeen)) return TFrameRead::kInvalid;
  if (body.size() < length) return TFrameRead::kIncomplete;
  const auto version = Get<std::uint16_t>(body, 4);
  const auto kind = Get<std::uint16_t>(body, 6);
  if (version != kFrameVersion || !KnownKind(kind)) return TFrameRead::kInvalid;
  frame.kind = static_cast<TFrameKind>(kind);
  frame.message = Get<std::uint32_t>(body, 8);
  frame.wParam = Get<std::uint64_t>(body, 12);
  frame.lParam = Get<std::int64_t>(body, 20);
  // Counts the stated length, not the fields read, so extra bytes at the end of a longer body are
  // passed over and the next frame starts in the right place.
  consumed = kFrameLengthSize + length;
  return TFrameRead::kComplete;
}

}  // namespace win
