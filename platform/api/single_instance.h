// One running instance per user and window class, and the cross-process
// SendMessage by which a second start or a companion program signals it.
// The contact is a local socket named after the class in the user's runtime
// folder; docs/single-instance-protocol.md describes it for other programs.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/hwnd.h"
#include "platform/base/windows_types.h"
#include "platform/host/instance_frame.h"

namespace win {

// A request as it arrives from another process, or as a companion sends it.
struct TInstanceRequest {
  unsigned message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  std::string payload{};  // empty for a version-1 frame
};

struct TInstanceReply {
  WPARAM wParam = 0;
  LRESULT result = 0;  // the frame's lParam field
  std::string payload{};
};

struct TInstanceCallbacks {
  // The message numbers the program answers. A request with any other number
  // closes its connection at once, unanswered, and reaches no callback.
  std::vector<unsigned> messages;
  // Of `messages`, those whose request carries a path as its payload: an
  // absolute one of 1 to kFramePayloadCap bytes without NUL. Any other
  // request, or a path breaking these rules, closes the connection unanswered.
  std::vector<unsigned> pathMessages;
  // Of `messages`, those whose reply is a version-2 frame even when its
  // payload is empty, so that the sender reads the reply's fields as they are.
  std::vector<unsigned> payloadReplyMessages;
  // Handles a request from another process and gives the whole reply, whose
  // payload holds at most kFramePayloadCap bytes. It may run modal boxes and
  // nested event loops; the sender waits meanwhile. wParam and lParam are the
  // sender's numbers, never to be taken as pointers.
  std::function<TInstanceReply(const TInstanceRequest& request)> handleRequest;
  // False while the program is not at top level (a drag in progress) or not
  // ready for messages yet (its main window still being made). Modal boxes
  // and popups are checked by the layer itself.
  std::function<bool()> canHandleNow;
  // Called when a message arrives, before it waits for top level.
  std::function<void()> bringToFront;
  // A peer that sends no complete message within this time is dropped.
  std::chrono::milliseconds silentPeerTimeout{5000};
};

enum class TClaimOutcome {
  kClaimed,
  kAnotherInstanceRuns,
  kUnavailable,  // no private runtime folder, or the socket cannot be made
};

// The claim on a window class. Messages are handled on the thread that made
// the claim, through its Qt event loop; the claim ends with the object.
class TSingleInstance {
 public:
  virtual ~TSingleInstance() = default;
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // Needs a Qt application object. Null unless the outcome is kClaimed.
  static std::unique_ptr<TSingleInstance> Claim(std::string_view className,
                                                TInstanceCallbacks callbacks,
                                                TClaimOutcome* outcome = nullptr);

 protected:
  TSingleInstance() = default;
};

// FindWindow by class name: whether an instance of the class listens.
bool FindRunningInstance(std::string_view className);

inline constexpr std::chrono::milliseconds kSendTimeout = std::chrono::minutes(30);

// SendMessage to the running instance: blocks until its handler has returned
// and gives the handler's result; nullopt when no instance runs, the peer is
// another user, it dies or the time-out passes.
std::optional<LRESULT> SendToRunningInstance(std::string_view className, unsigned message,
                                             WPARAM wParam = 0, LPARAM lParam = 0,
                                             std::chrono::milliseconds timeout = kSendTimeout);

// SendMessage with a payload: the handler's whole reply; nullopt when no
// instance runs, the peer is another user, it dies, the reply is malformed,
// the payload is over its cap or the time-out passes.
std::optional<TInstanceReply> SendRequestToRunningInstance(
    std::string_view className, const TInstanceRequest& request,
    std::chrono::milliseconds timeout = kSendTimeout);

// The socket's path: $XDG_RUNTIME_DIR/<class>, or /tmp/dazezed-<uid>/<class>
// when there is no private runtime folder; nullopt when neither is usable.
std::optional<std::string> InstanceSocketPath(std::string_view className);

// Raises and activates a top-level window; on X11 a request to the window
// manager, which may only mark the window as demanding attention.
void BringWindowToFront(HWND window);

}  // namespace win
