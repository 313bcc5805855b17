// The byte layout of one message on the instance socket, little-endian:
// a 4-byte length of the body, then the body: magic "DZSI", version (2),
// kind (2), message (4), wParam (8), lParam or result (8), and in version 2
// a payload of the remaining bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/windows_types.h"

namespace win {

inline constexpr std::size_t kFrameLengthSize = 4;
inline constexpr std::size_t kFrameBodySize = 28;
// A version-1 body may be longer, up to this cap; its tail is ignored.
inline constexpr std::size_t kFrameBodyCap = 60;
inline constexpr std::size_t kFramePayloadCap = 4096;
inline constexpr std::size_t kPayloadFrameBodyCap = kFrameBodySize + kFramePayloadCap;
inline constexpr std::size_t kLongestFrame = kFrameLengthSize + kPayloadFrameBodyCap;
inline constexpr std::uint16_t kFrameVersion = 1;
inline constexpr std::uint16_t kPayloadFrameVersion = 2;

enum class TFrameKind : std::uint16_t { kRequest = 1, kReply = 2 };

struct TInstanceFrame {
  TFrameKind kind = TFrameKind::kRequest;
  std::uint32_t message = 0;
  std::uint64_t wParam = 0;
  std::int64_t lParam = 0;  // the handler's result in a reply
  std::string payload{};
  // Written as 2 when the payload is not empty or this asks for 2, else as 1.
  std::uint16_t version = kFrameVersion;
};

// A payload over kFramePayloadCap gives bytes that every reader refuses.
std::string EncodeFrame(const TInstanceFrame& frame);

enum class TFrameRead { kIncomplete, kComplete, kInvalid };

// Reads the first frame of `buffer`. kComplete fills `frame` and `consumed`;
// kInvalid comes as soon as the length or the header shows a wrong frame.
TFrameRead DecodeFrame(std::string_view buffer, TInstanceFrame& frame, std::size_t& consumed);

}  // namespace win
