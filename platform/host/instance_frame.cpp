/*
 * Writes and reads instance messages as bytes at fixed offsets, so the order of the Put calls in
 * EncodeFrame and the offsets in DecodeFrame must change together. DecodeFrame suits a buffer that
 * fills bit by bit: on kIncomplete it is called again with more bytes, and frame and consumed stay
 * untouched until a frame is complete. StartIsValid guards its reads by the bytes that have
 * arrived.
 */
#include "platform/host/instance_frame.h"

#include <algorithm>

namespace win {
namespace {

constexpr char kMagic[] = {'D', 'Z', 'S', 'I'};
constexpr std::size_t kVersionOffset = 4;
constexpr std::size_t kKindOffset = 6;

template <typename T>
void Put(std::string& out, T value) {
  auto bits = static_cast<std::uint64_t>(value);
  // Low byte first whatever the host's own order: 28 as four bytes is 1C 00 00 00.
  for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>(bits >> (8 * i)));
}

// The caller must have checked that offset + sizeof(T) bytes are there.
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

// The longest body of `version`; 0 for a version this reader does not know.
std::size_t BodyCap(std::uint16_t version) {
  if (version == kFrameVersion) return kFrameBodyCap;
  if (version == kPayloadFrameVersion) return kPayloadFrameBodyCap;
  return 0;
}

// Judges the length and the header as far as they have arrived, so garbage
// and over-long frames are dropped at once.
bool StartIsValid(std::uint32_t length, std::string_view body) {
  // The version may not have arrived, so the wider cap applies here. The lower bound lets
  // DecodeFrame read the fixed fields and subtract kFrameBodySize without wrapping.
  if (length < kFrameBodySize || length > kPayloadFrameBodyCap) return false;
  const std::size_t magicSeen = std::min(body.size(), sizeof kMagic);
  if (body.substr(0, magicSeen) != std::string_view(kMagic, magicSeen)) return false;
  if (body.size() < kVersionOffset + 2) return true;
  // An unknown version has cap 0 and fails here; version 1 passes with a length of 60 and fails
  // with 61.
  if (length > BodyCap(Get<std::uint16_t>(body, kVersionOffset))) return false;
  return body.size() < kKindOffset + 2 || KnownKind(Get<std::uint16_t>(body, kKindOffset));
}

}  // namespace

std::string EncodeFrame(const TInstanceFrame& frame) {
  // A payload forces version 2 even when the frame says 1, since a version 1 reader would drop it.
  const bool withPayload = !frame.payload.empty() || frame.version == kPayloadFrameVersion;
  std::string out;
  out.reserve(kFrameLengthSize + kFrameBodySize + frame.payload.size());
  // Counts the body without these four bytes: a payload of 5 gives 33, in a frame of 37 bytes.
  Put<std::uint32_t>(out, static_cast<std::uint32_t>(kFrameBodySize + frame.payload.size()));
  out.append(kMagic, sizeof kMagic);
  Put<std::uint16_t>(out, withPayload ? kPayloadFrameVersion : kFrameVersion);
  Put<std::uint16_t>(out, static_cast<std::uint16_t>(frame.kind));
  Put<std::uint32_t>(out, frame.message);
  Put<std::uint64_t>(out, frame.wParam);
  Put<std::int64_t>(out, frame.lParam);
  out += frame.payload;
  return out;
}

TFrameRead DecodeFrame(std::string_view buffer, TInstanceFrame& frame, std::size_t& consumed) {
  if (buffer.size() < kFrameLengthSize) return TFrameRead::kIncomplete;
  const auto length = Get<std::uint32_t>(buffer, 0);
  const std::string_view body = buffer.substr(kFrameLengthSize);
  if (!StartIsValid(length, body)) return TFrameRead::kInvalid;
  // The body may also be longer than length, when the next frame has begun to arrive.
  if (body.size() < length) return TFrameRead::kIncomplete;
  frame.version = Get<std::uint16_t>(body, kVersionOffset);
  frame.kind = static_cast<TFrameKind>(Get<std::uint16_t>(body, kKindOffset));
  frame.message = Get<std::uint32_t>(body, 8);
  frame.wParam = Get<std::uint64_t>(body, 12);
  frame.lParam = Get<std::int64_t>(body, 20);
  frame.payload.clear();
  if (frame.version == kPayloadFrameVersion)
    frame.payload.assign(body.substr(kFrameBodySize, length - kFrameBodySize));
  // Covers the ignored tail of a version 1 body too, so the next frame starts at the right byte.
  consumed = kFrameLengthSize + length;
  return TFrameRead::kComplete;
}

}  // namespace win
