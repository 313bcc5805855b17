/*
 * Checks the byte form of instance frames in both directions. EncodeFrame writes four length
 * bytes, a 28-byte header and an optional payload; DecodeFrame reads one frame from the front of
 * its input and reports how many bytes it used. The decoder answers complete, incomplete or
 * invalid, and the tests fix where each answer applies. Exact bytes are compared for both
 * versions, round trips cover extreme values and payload sizes, and the last table holds input
 * that must be refused.
 */
#include "platform/host/instance_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "case_names.h"

namespace win {
namespace {

using case_names::PrintTo;

// Taking ints lets a value such as 0xFE stand in the list without a narrowing error, and zero
// bytes are kept.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

TEST(InstanceFrame, RequestHasTheDocumentedLittleEndianLayout) {
  const std::string bytes = EncodeFrame({TFrameKind::kRequest, 0x406, 0x0102030405060708, -2});
  // The length 28 does not count its own four bytes, so the frame is 32 long. Version and kind
  // take two bytes each, the message four, wParam and lParam eight each; -2 becomes 0xFE followed
  // by seven 0xFF.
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
    // The four extra bytes stand for data that follows on the stream. The decoder must stop at the
    // end of the first frame and not count them.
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
  // Starting at 0 includes empty input, which also means waiting, not a fault.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    TInstanceFrame got;
    std::size_t consumed = 0;
    EXPECT_EQ(DecodeFrame(bytes.substr(0, n), got, consumed), TFrameRead::kIncomplete) << n;
  }
}

TEST(InstanceFrame, LongerBodyOfALaterVersionIsReadToItsEnd) {
  std::string bytes = EncodeFrame({TFrameKind::kRequest, 0x406, 3, 4});
  // 36 is the 28-byte header plus the eight bytes added below. The length alone says where the
  // frame ends, so unknown bytes are skipped and counted as consumed.
  bytes[0] = 36;
  bytes += std::string(8, 'x');
  TInstanceFrame got;
  std::size_t consumed = 0;
  ASSERT_EQ(DecodeFrame(bytes, got, consumed), TFrameRead::kComplete);
  EXPECT_EQ(consumed, bytes.size());
  EXPECT_EQ(got.wParam, 3u);
}

TEST(InstanceFrame, TailOfAVersion1BodyIsNoPayload) {
  std::string bytes = EncodeFrame({TFrameKind::kRequest, 0x406, 0, 0});
  // 60 is 28 plus 32 and still accepted for version 1; the table of faults below shows 61 refused.
  // The extra bytes are dropped, not handed out as a payload.
  bytes[0] = 60;
  bytes += std::string(32, 'x');
  TInstanceFrame got;
  std::size_t consumed = 0;
  ASSERT_EQ(DecodeFrame(bytes, got, consumed), TFrameRead::kComplete);
  EXPECT_EQ(got.version, kFrameVersion);
  EXPECT_EQ(got.payload, "");
}

TEST(InstanceFrame, PayloadFollowsTheHeaderOfAVersion2Frame) {
  // The payload alone moves the frame to version 2, and its two bytes raise the length from 28 to
  // 30. The 16 zero bytes are wParam and lParam.
  const std::string bytes = EncodeFrame({TFrameKind::kRequest, 0x408, 0, 0, "/a"});
  const std::string expected =
      Bytes({30, 0, 0, 0, 'D', 'Z', 'S', 'I', 2, 0, 1, 0, 0x08, 0x04, 0, 0}) +
      std::string(16, '\0') + "/a";
  EXPECT_EQ(bytes, expected);
}

TEST(InstanceFrame, EmptyPayloadIsVersion1UnlessVersion2IsAskedFor) {
  // Index 8 is the low byte of the version, after four length and four magic bytes.
  EXPECT_EQ(EncodeFrame({TFrameKind::kReply, 0x407, 1, 0})[8], 1);
  const std::string bytes = EncodeFrame({TFrameKind::kReply, 0x407, 1, 0, "", 2});
  EXPECT_EQ(bytes.size(), kFrameLengthSize + kFrameBodySize);
  EXPECT_EQ(bytes[8], 2);
}

// The version is what the sender asks for. A non-empty payload goes out as version 2 even when 1
// is asked for, so the test expects version 2 in every case.
struct TPayloadCase {
  const char* name;
  std::string payload;
  std::uint16_t version;
};

class InstanceFramePayload : public testing::TestWithParam<TPayloadCase> {};

TEST_P(InstanceFramePayload, RoundTripsAndWaitsForItsLastByte) {
  const TInstanceFrame sent{TFrameKind::kReply, 0x407, 2, -7, GetParam().payload,
                            GetParam().version};
  const std::string bytes = EncodeFrame(sent);
  ASSERT_EQ(bytes.size(), kFrameLengthSize + kFrameBodySize + sent.payload.size());
  TInstanceFrame got;
  std::size_t consumed = 0;
  // A second frame follows directly, so the payload must end where the length says and not where
  // the input ends.
  ASSERT_EQ(DecodeFrame(bytes + EncodeFrame({}), got, consumed), TFrameRead::kComplete);
  EXPECT_EQ(consumed, bytes.size());
  EXPECT_EQ(got.version, kPayloadFrameVersion);
  EXPECT_EQ(got.payload, sent.payload);
  EXPECT_EQ(got.wParam, sent.wParam);
  EXPECT_EQ(got.lParam, sent.lParam);
  // Ten bytes end just after the version field; the last cut is one byte short of complete.
  for (std::size_t n : {std::size_t{10}, bytes.size() / 2, bytes.size() - 1})
    EXPECT_EQ(DecodeFrame(std::string_view(bytes).substr(0, n), got, consumed),
              TFrameRead::kIncomplete)
        << n;
}

// The explicit length 4 keeps the leading NUL, which would otherwise end the string at once.
INSTANTIATE_TEST_SUITE_P(
    Payloads, InstanceFramePayload,
    testing::Values(TPayloadCase{"EmptyInVersion2", "", 2}, TPayloadCase{"OneByte", "/", 1},
                    TPayloadCase{"AnyBytesIncludingNul", std::string("\0\xFF\r\n", 4), 1},
                    TPayloadCase{"AtTheCap", std::string(kFramePayloadCap, 'p'), 1}),
    case_names::ByName());

TEST(InstanceFrame, PayloadOverTheCapGivesBytesThatNoReaderTakes) {
  // EncodeFrame still returns bytes for a payload that is too long. The four length bytes are
  // enough for the decoder to refuse them.
  const std::string bytes =
      EncodeFrame({TFrameKind::kRequest, 0x408, 0, 0, std::string(kFramePayloadCap + 1, 'p')});
  TInstanceFrame got;
  std::size_t consumed = 0;
  EXPECT_EQ(DecodeFrame(std::string_view(bytes).substr(0, kFrameLengthSize), got, consumed),
            TFrameRead::kInvalid);
}

struct TBadFrame {
  const char* name;
  std::string bytes;
};

class InstanceFrameRejects : public testing::TestWithParam<TBadFrame> {};

// Several inputs are shorter than a frame. The answer must still be invalid, not incomplete, or a
// reader would wait for bytes that cannot mend the frame.
TEST_P(InstanceFrameRejects, AsSoonAsTheFaultShows) {
  TInstanceFrame got;
  std::size_t consumed = 0;
  EXPECT_EQ(DecodeFrame(GetParam().bytes, got, consumed), TFrameRead::kInvalid);
}

// Changes one byte of a valid frame: index 7 is the last magic byte, 8 the low version byte and 10
// the low kind byte.
std::string WithByte(std::size_t index, char value) {
  std::string bytes = EncodeFrame({TFrameKind::kRequest, 0x406, 0, 0});
  bytes[index] = value;
  return bytes;
}

// A length of 61 is refused only once the version is known to be 1, while 0x101D, or 4125, is
// refused from the length alone. 27 is one less than the header needs. The text case fails early
// because "GET " read as a length is over 500 million.
INSTANTIATE_TEST_SUITE_P(
    Faults, InstanceFrameRejects,
    testing::Values(
        TBadFrame{"LengthOverTheCapOfVersion1", Bytes({61, 0, 0, 0, 'D', 'Z', 'S', 'I', 1, 0})},
        TBadFrame{"LengthOverTheCapOfVersion2",
                  Bytes({0x1D, 0x10, 0, 0, 'D', 'Z', 'S', 'I', 2, 0})},
        TBadFrame{"LengthOverTheLargestCap", Bytes({0x1D, 0x10, 0, 0})},
        TBadFrame{"HugeLength", Bytes({0, 0, 0, 0x40})},
        TBadFrame{"LengthShorterThanTheHeader", Bytes({27, 0, 0, 0})},
        TBadFrame{"WrongMagicInTheFirstByte", Bytes({28, 0, 0, 0, 'X'})},
        TBadFrame{"WrongMagic", WithByte(7, 'J')}, TBadFrame{"UnknownVersion", WithByte(8, 3)},
        TBadFrame{"VersionZero", WithByte(8, 0)}, TBadFrame{"UnknownKind", WithByte(10, 3)},
        TBadFrame{"TextInsteadOfAFrame", std::string("GET / HTTP/1.0\r\n\r\n")}),
    case_names::ByName());

}  // namespace
}  // namespace win
