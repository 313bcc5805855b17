// Requests and replies with a payload between real processes: paths up to
// their cap travel both ways, a report's reply is a version-2 frame, and a
// payload that breaks the rules closes the connection unanswered.
#include <gtest/gtest.h>

#include <QLocalSocket>
#include <string>

#include "case_names.h"
#include "instance_process_fixture.h"
#include "platform/api/single_instance.h"
#include "platform/host/instance_frame.h"

namespace win {
namespace {

using case_names::PrintTo;
using test::InstanceProcessTest;
using test::kClass;
using test::kEcho;
using test::kEchoPath;
using test::kReport;
using test::kWaitMs;

// Long enough that only a fault, never silence, closes a peer within a test.
const QString kPatientPeerTimeoutMs = QStringLiteral("600000");

// The length counts the leading slash, so PathOfLength(5) gives "/pppp". It must be at least 1,
// because length - 1 wraps round to a huge size for 0.
std::string PathOfLength(std::size_t length) { return "/" + std::string(length - 1, 'p'); }

struct TPathCase {
  const char* name;
  std::string path;
};

class InstancePathRequest : public InstanceProcessTest,
                            public testing::WithParamInterface<TPathCase> {};

// The helper sends the received path back as the reply's payload, so one exchange checks both
// directions. A path cut or altered either way fails the comparison.
TEST_P(InstancePathRequest, ReachesTheHandlerWholeAndItsReplyComesBack) {
  StartRunningInstance();
  const std::string& path = GetParam().path;
  const std::optional<TInstanceReply> reply =
      SendRequestToRunningInstance(kClass, {kEchoPath, 0, 0, path});
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->payload, path);
  // The result counts bytes, not characters: the Utf8 case has 19 characters but takes 31 bytes.
  EXPECT_EQ(reply->result, static_cast<LRESULT>(path.size()));
}

// The shortest absolute path, one with multi-byte characters and a space, and the longest that may
// still travel.
INSTANTIATE_TEST_SUITE_P(Paths, InstancePathRequest,
                         testing::Values(TPathCase{"Root", "/"},
                                         TPathCase{"Utf8", "/srv/学年/二学期 (改).nks"},
                                         TPathCase{"AtTheCap", PathOfLength(kFramePayloadCap)}),
                         case_names::ByName());

TEST_F(InstanceProcessTest, ReplyCarriesItsPayloadAndBothFields) {
  StartRunningInstance();
  // The helper limits its payload to kFramePayloadCap, so the cap is the largest length for which
  // wParam still equals the number of bytes that come back.
  for (WPARAM length : {WPARAM{0}, WPARAM{1}, WPARAM{kFramePayloadCap}}) {
    const std::optional<TInstanceReply> reply =
        SendRequestToRunningInstance(kClass, {kReport, length, -9});
    ASSERT_TRUE(reply.has_value()) << length;
    EXPECT_EQ(reply->wParam, length + 1);
    // A negative value shows that the sign survives the trip through the frame.
    EXPECT_EQ(reply->result, -9);
    EXPECT_EQ(reply->payload, std::string(length, 'r'));
  }
}

// Talks to the socket directly, because the version is checked on the decoded frame itself.
TEST_F(InstanceProcessTest, ReplyWithAnEmptyPayloadIsVersion2WhereTheProgramSaysSo) {
  StartRunningInstance();
  QLocalSocket peer;
  peer.connectToServer(SocketPath());
  ASSERT_TRUE(peer.waitForConnected(kWaitMs));
  // wParam 0 asks for a payload of zero bytes; the helper then answers wParam 0 + 1 = 1 and hands
  // back lParam 4.
  const std::string request = EncodeFrame({TFrameKind::kRequest, kReport, 0, 4});
  peer.write(request.data(), static_cast<qint64>(request.size()));
  // With nothing in the payload, the reply is just the length prefix and the fixed body. Waiting
  // for that many bytes keeps a partly arrived frame from being decoded.
  const auto frameSize = static_cast<qint64>(kFrameLengthSize + kFrameBodySize);
  while (peer.bytesAvailable() < frameSize) ASSERT_TRUE(peer.waitForReadyRead(kWaitMs));
  const QByteArray bytes = peer.read(frameSize);
  TInstanceFrame reply;
  std::size_t consumed = 0;
  ASSERT_EQ(DecodeFrame(bytes.toStdString(), reply, consumed), TFrameRead::kComplete);
  EXPECT_EQ(reply.version, kPayloadFrameVersion);
  EXPECT_EQ(reply.kind, TFrameKind::kReply);
  EXPECT_EQ(reply.wParam, 1u);
  EXPECT_EQ(reply.lParam, 4);
  EXPECT_EQ(reply.payload, "");
}

TEST_F(InstanceProcessTest, PayloadOverTheCapIsNotSent) {
  StartRunningInstance();
  EXPECT_EQ(
      SendRequestToRunningInstance(kClass, {kEchoPath, 0, 0, PathOfLength(kFramePayloadCap + 1)}),
      std::nullopt);
  // The refused request must leave the instance usable: 1 * 1000 + 2 = 1002.
  EXPECT_EQ(SendToRunningInstance(kClass, kEcho, 1, 2), 1002);
}

std::string PathRequest(std::string path, std::uint16_t version = kFrameVersion) {
  return EncodeFrame({TFrameKind::kRequest, kEchoPath, 0, 0, std::move(path), version});
}

// An echo request without payload, turned into one whose stated and real body length are both one
// over the cap, so only the cap is broken and not the agreement of the two.
std::string Version1OverItsCap() {
  std::string bytes = EncodeFrame({TFrameKind::kRequest, kEcho, 1, 1});
  // Only the first byte of the length changes, so the new value has to fit in one byte.
  bytes[0] = static_cast<char>(kFrameBodyCap + 1);
  // The frame already holds kFrameBodySize bytes of body; the padding adds the rest, up to
  // kFrameBodyCap + 1.
  return bytes + std::string(kFrameBodyCap + 1 - kFrameBodySize, 'x');
}

struct TBadPayload {
  const char* name;
  // Held with its size, so a NUL inside the bytes does not end them.
  std::string bytes;
};

class InstanceDropsPayload : public InstanceProcessTest,
                             public testing::WithParamInterface<TBadPayload> {};

TEST_P(InstanceDropsPayload, UnansweredAndServesTheNextSender) {
  // The helper takes the time-out from its second argument, so the marker path has to come first
  // although no case here uses it.
  StartRunningInstance({MarkerPath(), kPatientPeerTimeoutMs});
  QLocalSocket peer;
  peer.connectToServer(SocketPath());
  ASSERT_TRUE(peer.waitForConnected(kWaitMs));
  const std::string& bytes = GetParam().bytes;
  peer.write(bytes.data(), static_cast<qint64>(bytes.size()));
  peer.flush();
  // The server may have closed already, and waitForDisconnected fails on a socket that is no
  // longer connected, so the state is looked at first.
  ASSERT_TRUE(peer.state() == QLocalSocket::UnconnectedState || peer.waitForDisconnected(kWaitMs));
  EXPECT_EQ(peer.readAll(), QByteArray());
  EXPECT_EQ(SendToRunningInstance(kClass, kEcho, 2, 3), 2003);
}

// The case with the length alone sends no body at all: the server has to refuse on the stated
// length instead of waiting for the bytes. NulInThePath gives its size of 8 explicitly, as the
// literal would otherwise end after "/a".
INSTANTIATE_TEST_SUITE_P(
    Faults, InstanceDropsPayload,
    testing::Values(
        TBadPayload{"PathOverTheCap", PathRequest(PathOfLength(kFramePayloadCap + 1))},
        TBadPayload{"LengthOverTheCapOnItsOwn",
                    PathRequest(PathOfLength(kFramePayloadCap + 1)).substr(0, kFrameLengthSize)},
        TBadPayload{"Version1BodyOverItsCap", Version1OverItsCap()},
        TBadPayload{"NulInThePath", PathRequest(std::string("/a\0b.nks", 8))},
        TBadPayload{"NoPath", PathRequest("")},
        TBadPayload{"EmptyPathInVersion2", PathRequest("", kPayloadFrameVersion)},
        TBadPayload{"RelativePath", PathRequest("levels/a.nks")},
        TBadPayload{"PayloadForAMessageThatTakesNone",
                    EncodeFrame({TFrameKind::kRequest, kEcho, 1, 1, "x"})},
        TBadPayload{"PayloadForAReportRequest",
                    EncodeFrame({TFrameKind::kRequest, kReport, 1, 1, "/a.nks"})}),
    case_names::ByName());

}  // namespace
}  // namespace win
