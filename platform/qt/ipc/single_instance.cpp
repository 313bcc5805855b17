/*
 * Makes one process the owner of a class name by listening on a socket named after it. Claim takes
 * a lock file, probes the socket, clears a leftover one and starts the server, which the returned
 * object owns; destroying that object stops the listening and removes the socket file.
 */
#include "platform/api/single_instance.h"

#include <unistd.h>

#include <QLockFile>
#include <QString>

#include "instance_server.h"
#include "local_socket.h"
#include "private_folder.h"

namespace win {
namespace {

// Longer than kProbeWait, so that a second start can outwait the probe of the one holding the
// lock.
constexpr std::chrono::milliseconds kLockWait{10000};
constexpr std::chrono::milliseconds kProbeWait{2000};

class TClaimedInstance : public TSingleInstance {
 public:
  explicit TClaimedInstance(TInstanceCallbacks callbacks) : server_(std::move(callbacks)) {}
  bool Listen(const std::string& path) { return server_.Listen(path); }

 private:
  TInstanceServer server_;
};

// Whether a live server answers at `path`. A socket file without a listener
// refuses the connection; only then may it be replaced.
bool SomeoneListens(const std::string& path) {
  int error = 0;
  // A probe that times out on a full queue counts as a listener, so a busy server keeps its
  // socket.
  return ConnectLocal(path, kProbeWait, error) || !NoListener(error);
}

}  // namespace

std::optional<std::string> InstanceSocketPath(std::string_view className) {
  // The name must stay a single file name inside the private folder.
  if (className.empty() || className.find('/') != std::string_view::npos || className == "." ||
      className == "..")
    return std::nullopt;
  std::optional<std::string> folder = InstanceFolder();
  if (!folder) return std::nullopt;
  return *folder + "/" + std::string(className);
}

std::unique_ptr<TSingleInstance> TSingleInstance::Claim(std::string_view className,
                                                        TInstanceCallbacks callbacks,
                                                        TClaimOutcome* outcome) {
  TClaimOutcome ignored;
  TClaimOutcome& result = outcome != nullptr ? *outcome : ignored;
  // Set first, so that each early return below reports it unless it sets another outcome.
  result = TClaimOutcome::kUnavailable;
  const std::optional<std::string> path = InstanceSocketPath(className);
  if (!path) return nullptr;
  // Two starts at once must not both listen: probe and listen under a lock.
  QLockFile lock(QString::fromStdString(*path + ".lock"));
  if (!lock.tryLock(kLockWait)) return nullptr;
  if (SomeoneListens(*path)) {
    result = TClaimOutcome::kAnotherInstanceRuns;
    return nullptr;
  }
  // bind fails on an existing file, even one nobody listens on.
  unlink(path->c_str());
  auto instance = std::make_unique<TClaimedInstance>(std::move(callbacks));
  if (!instance->Listen(*path)) return nullptr;
  result = TClaimOutcome::kClaimed;
  return instance;
}

}  // namespace win
