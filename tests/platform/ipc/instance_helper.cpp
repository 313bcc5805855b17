// A second process for the instance tests: claims "TNoksWin" and answers
// WM_USER + 6 to + 8 (read, die, echo wParam * 1000 + lParam), + 10 (echo the
// path) and + 11 (report: wParam bytes of payload, wParam + 1, lParam). Prints
// "ready", "taken" or "unavailable" once the claim is decided. Arguments: a
// marker file that WM_USER + 6 writes before it returns, and optionally the
// silent-peer time-out in milliseconds.
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <iostream>
#include <string>

#include "platform/api/single_instance.h"

namespace {

constexpr unsigned kReadClipboard = win::WM_USER + 6;
constexpr unsigned kDieWhileHandling = win::WM_USER + 7;
constexpr unsigned kEcho = win::WM_USER + 8;
constexpr unsigned kEchoPath = win::WM_USER + 10;
constexpr unsigned kReport = win::WM_USER + 11;

// The work of the handler, with a nested event loop as a message box would run.
win::LRESULT ReadClipboard(const QString& markerPath) {
  QEventLoop nested;
  QTimer::singleShot(100, &nested, &QEventLoop::quit);
  nested.exec();
  QFile marker(markerPath);
  if (marker.open(QIODevice::WriteOnly)) marker.write("handled");
  return 0;
}

win::TInstanceReply Answer(const win::TInstanceRequest& request, const QString& markerPath) {
  switch (request.message) {
    case kReadClipboard:
      return {0, ReadClipboard(markerPath)};
    case kDieWhileHandling:
      _exit(3);
    case kEchoPath:
      return {0, static_cast<win::LRESULT>(request.payload.size()), request.payload};
    case kReport:
      return {request.wParam + 1, request.lParam,
              std::string(std::min<std::size_t>(request.wParam, win::kFramePayloadCap), 'r')};
    default:
      return {0, static_cast<win::LRESULT>(request.wParam) * 1000 + request.lParam};
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString markerPath = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  win::TInstanceCallbacks callbacks;
  callbacks.messages = {kReadClipboard, kDieWhileHandling, kEcho, kEchoPath, kReport};
  callbacks.pathMessages = {kEchoPath};
  callbacks.payloadReplyMessages = {kReport};
  callbacks.handleRequest = [&](const win::TInstanceRequest& request) {
    return Answer(request, markerPath);
  };
  if (argc > 2) callbacks.silentPeerTimeout = std::chrono::milliseconds(std::atoi(argv[2]));
  win::TClaimOutcome outcome;
  auto instance = win::TSingleInstance::Claim("TNoksWin", std::move(callbacks), &outcome);
  switch (outcome) {
    case win::TClaimOutcome::kClaimed:
      std::cout << "ready" << std::endl;
      return app.exec();
    case win::TClaimOutcome::kAnotherInstanceRuns:
      std::cout << "taken" << std::endl;
      return 0;
    case win::TClaimOutcome::kUnavailable:
      break;
  }
  std::cout << "unavailable" << std::endl;
  return 1;
}
