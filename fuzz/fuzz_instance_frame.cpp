// Arbitrary bytes as what arrives on the single-instance socket, read frame
// by frame as the socket reads them. A decoded frame lies within the bytes
// that arrived, and encoding it again gives its body (a version-1 body
// without its ignored tail); the bytes arriving one at a time give the same
// verdict as soon as it can be given and keep it; past the longest frame the
// verdict is never "incomplete". The first bytes, taken as a frame's fields
// and the rest as its payload, are encoded and decoded back unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/host/instance_frame.h"

namespace {

using win::DecodeFrame;
using win::EncodeFrame;
using win::kLongestFrame;
using win::TFrameRead;
using win::TInstanceFrame;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool SameFrame(const TInstanceFrame& a, const TInstanceFrame& b) {
  return a.kind == b.kind && a.message == b.message && a.wParam == b.wParam &&
         a.lParam == b.lParam && a.payload == b.payload && a.version == b.version;
}

void CheckComplete(std::string_view bytes, const TInstanceFrame& frame, std::size_t consumed) {
  Check(consumed >= win::kFrameLengthSize + win::kFrameBodySize);
  Check(consumed <= kLongestFrame && consumed <= bytes.size());
  const std::string encoded = EncodeFrame(frame);
  if (frame.version == win::kPayloadFrameVersion) {
    Check(bytes.substr(0, consumed) == encoded);
    return;
  }
  Check(frame.version == win::kFrameVersion && frame.payload.empty());
  Check(encoded.size() == win::kFrameLengthSize + win::kFrameBodySize);
  Check(bytes.substr(win::kFrameLengthSize, win::kFrameBodySize) ==
        std::string_view(encoded).substr(win::kFrameLengthSize));
}

// The verdict on every prefix of `bytes`, as the bytes trickle in.
void CheckArrivingByteByByte(std::string_view bytes, TFrameRead verdict,
                             const TInstanceFrame& whole, std::size_t wholeConsumed) {
  const std::size_t last = std::min(bytes.size(), kLongestFrame);
  bool decided = false;
  for (std::size_t n = 0; n <= last; ++n) {
    TInstanceFrame frame;
    std::size_t consumed = 0;
    const TFrameRead read = DecodeFrame(bytes.substr(0, n), frame, consumed);
    if (decided || read != TFrameRead::kIncomplete) {
      Check(read == verdict);
      decided = true;
    }
    if (read == TFrameRead::kComplete) Check(SameFrame(frame, whole) && consumed == wholeConsumed);
  }
  Check(decided || verdict == TFrameRead::kIncomplete);
}

// The frames of `bytes` one after the other; returns the verdict on the first.
TFrameRead ReadStream(std::string_view bytes) {
  TFrameRead first = TFrameRead::kIncomplete;
  for (bool isFirst = true;; isFirst = false) {
    TInstanceFrame frame;
    std::size_t consumed = 0;
    const TFrameRead read = DecodeFrame(bytes, frame, consumed);
    if (isFirst) {
      first = read;
      CheckArrivingByteByByte(bytes, read, frame, consumed);
    }
    if (bytes.size() >= kLongestFrame) Check(read != TFrameRead::kIncomplete);
    if (read != TFrameRead::kComplete) return first;
    CheckComplete(bytes, frame, consumed);
    bytes.remove_prefix(consumed);
  }
}

template <typename T>
T Field(const std::uint8_t* bytes, std::size_t& offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  offset += sizeof value;
  return value;
}

// Kind, version, message, wParam and lParam from the first 21 bytes, the
// payload from the rest, up to its cap.
void CheckEncodedFields(const std::uint8_t* bytes, std::size_t size) {
  if (size < 21) return;
  std::size_t offset = 1;
  TInstanceFrame sent;
  sent.kind = (bytes[0] & 1) ? win::TFrameKind::kReply : win::TFrameKind::kRequest;
  sent.version = (bytes[0] & 2) ? win::kPayloadFrameVersion : win::kFrameVersion;
  sent.message = Field<std::uint32_t>(bytes, offset);
  sent.wParam = Field<std::uint64_t>(bytes, offset);
  sent.lParam = Field<std::int64_t>(bytes, offset);
  sent.payload.assign(reinterpret_cast<const char*>(bytes) + offset,
                      std::min(size - offset, win::kFramePayloadCap));
  if (!sent.payload.empty()) sent.version = win::kPayloadFrameVersion;
  const std::string encoded = EncodeFrame(sent);
  TInstanceFrame received;
  std::size_t consumed = 0;
  Check(DecodeFrame(encoded, received, consumed) == TFrameRead::kComplete);
  Check(consumed == encoded.size() && SameFrame(sent, received));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  ReadStream(std::string_view(reinterpret_cast<const char*>(bytes), size));
  CheckEncodedFields(bytes, size);
  return 0;
}
