/*
 * Checks how a TInstanceFrame turns into bytes and back. EncodeFrame's output is compared with a
 * layout written out by hand, then fed to DecodeFrame whole, cut short, lengthened and damaged.
 * DecodeFrame answers complete, incomplete or invalid, and on a complete frame reports how many
 * bytes it used, so a reader can keep collecting from a stream until a frame is there. The
 * parameterized cases check that bad input is refused at once rather than waited on.
 */
#include "platform/instance_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "case_names.h"

namespace win {
namespace {

using case_names::PrintTo;

// Takes ints so that values such as 0xFE can be listed without a narrowing error; each is cut to
// one byte.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

TEST(InstanceFrame, RequestHasTheDocumentedLittleEndianLayout) {
  const std::string bytes = EncodeFrame({TFrameKind::kRequest, 0x406, 0x0102030405060708, -2});
  // The first four bytes are the length, 28, which does not count itself: the frame has 32 bytes.
  // After the magic come version 1 and kind 1 in two bytes each, the message in four, then wParam
  // and lParam in eight each. The lParam -2 is FE followed by seven FF.
  const std::string expected =
      Bytes({28, 0, 0, 0, 'D', 'Z', 'S', 'I', 1,    0,    1,    0,    0x06, 0x04, 0,    0,
             8,  7, 6, 5, 4,   3,   2,   1,   0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(bytes, expected);
}

TEST(InstanceFrame, RoundTripsExtremeValues) {
  const TInstanceFrame frames[] = {
      {TFrameKind::kRequest, 0, 0, 0},
      {TFrameKind::kReply, 0xFFFFFFFF, ~std::uint64_t{0}, INT64_MIN},
      {TFrameKind::kReply, 0x406, 1, INT64_MAX},
  };
  for (const TInstanceFrame& sent : frames) {
    // The extra four bytes play the start of a following frame. They must be left unconsumed, so
    // consumed is 32 of 36.
    const std::string bytes = EncodeFrame(sent) + "next";
    TInstanceFrame got;
    std::size_t consumed = 0;
    ASSERT_EQ(DecodeFrame(bytes, got, consumed), TFrameRead::kComplete);
    EXPECT_EQ(consumed, bytes.size() - 4);
    EXPECT_EQ(got.kind, sent.kind);
    EXPECT_EQ(got.message, sent.message);
    EXPECT_EQ(got.wParam, sent.wParam);
    EXPECT_EQ(got.lParam, sent.lParam);
  }
}

TEST(InstanceFrame, EveryPrefixOfAValidFrameWaitsForMore) {
  const std::string bytes = EncodeFrame({TFrameKind::kRequest, 0x406, 0, 0});
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    TInstanceFrame got;
    std::size_t consumed = 0;
    EXPECT_EQ(DecodeFrame(bytes.substr(0, n), got, consumed), TFrameRead::kIncomplete) << n;
  }
}

TEST(InstanceFrame, LongerBodyOfALaterVersionIsReadToItsEnd) {
  std::string bytes = EncodeFrame({TFrameKind::kRequest, 0x406, 3, 4});
  // Raises the length from 28 to 36 to match the eight bytes added below. The known fields are
  // read, and the unknown tail must be consumed too, or it would be taken for the next frame.
  bytes[0] = 36;
  bytes += std::string(8, 'x');
  TInstanceFrame got;
  std::size_t consumed = 0;
  ASSERT_EQ(DecodeFrame(bytes, got, consumed), TFrameRead::kComplete);
  EXPECT_EQ(consumed, bytes.size());
  EXPECT_EQ(got.wParam, 3u);
}

struct TBadFrame {
  const char* name;
  std::string bytes;
};

class InstanceFrameRejects : public testing::TestWithParam<TBadFrame> {};

TEST_P(InstanceFrameRejects, AsSoonAsTheFaultShows) {
  TInstanceFrame got;
  std::size_t consumed = 0;
  EXPECT_EQ(DecodeFrame(GetParam().bytes, got, consumed), TFrameRead::kInvalid);
}

// Offsets count from the length field: 7 is the last byte of the magic, 8 the low byte of the
// version, 10 that of the kind.
std::string WithByte(std::size_t index, char value) {
  std::string bytes = EncodeFrame({TFrameKind::kRequest, 0x406, 0, 0});
  bytes[index] = value;
  return bytes;
}

// Several inputs are shorter than a frame, so kInvalid must come before the rest arrives. A length
// of 27 is one short of the fixed 28, and "GET " read as a little-endian length is far over the
// cap.
INSTANTIATE_TEST_SUITE_P(
    Faults, InstanceFrameRejects,
    testing::Values(TBadFrame{"LengthOverTheCap", Bytes({61, 0, 0, 0})},
                    TBadFrame{"HugeLength", Bytes({0, 0, 0, 0x40})},
                    TBadFrame{"LengthShorterThanTheHeader", Bytes({27, 0, 0, 0})},
                    TBadFrame{"WrongMagicInTheFirstByte", Bytes({28, 0, 0, 0, 'X'})},
                    TBadFrame{"WrongMagic", WithByte(7, 'J')},
                    TBadFrame{"UnknownVersion", WithByte(8, 2)},
                    TBadFrame{"UnknownKind", WithByte(10, 3)},
                    TBadFrame{"TextInsteadOfAFrame", std::string("GET / HTTP/1.0\r\n\r\n")}),
    case_names::ByName());

}  // namespace
}  // namespace win
