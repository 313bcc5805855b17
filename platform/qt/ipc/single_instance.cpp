#include "platform/single_instance.h"

#include <QLocalSocket>
#include <QLockFile>

#include "instance_server.h"
#include "private_folder.h"

namespace win {
namespace {

constexpr std::chrono::milliseconds kLockWait{10000};
constexpr std::chrono::milliseconds kProbeWait{2000};

class TClaimedInstance : public TSingleInstance {
 public:
  explicit TClaimedInstance(TInstanceCallbacks callbacks) : server_(std::move(callbacks)) {}
  bool Listen(const QString& path) { return server_.Listen(path); }

 private:
  TInstanceServer server_;
};

// Whether a live server answers at `path`. A socket file without a listener
// refuses the connection; only then may it be replaced.
bool SomeoneListens(const QString& path) {
  QLocalSocket probe;
  probe.connectToServer(path);
  if (probe.waitForConnected(static_cast<int>(kProbeWait.count()))) {
    probe.abort();
    return true;
  }
  const auto error = probe.error();
  return error != QLocalSocket::ServerNotFoundError &&
         error != QLocalSocket::ConnectionRefusedError;
}

}  // namespace

std::optional<std::string> InstanceSocketPath(std::string_view className) {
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
  result = TClaimOutcome::kUnavailable;
  const std::optional<std::string> path = InstanceSocketPath(className);
  if (!path) return nullptr;
  const QString socketPath = QString::fromStdString(*path);
  // Two starts at once must not both listen: probe and listen under a lock.
  QLockFile lock(socketPath + QStringLiteral(".lock"));
  if (!lock.tryLock(kLockWait)) return nullptr;
  if (SomeoneListens(socketPath)) {
    result = TClaimOutcome::kAnotherInstanceRuns;
    return nullptr;
  }
  QLocalServer::removeServer(socketPath);
  auto instance = std::make_unique<TClaimedInstance>(std::move(callbacks));
  if (!instance->Listen(socketPath)) return nullptr;
  result = TClaimOutcome::kClaimed;
  return instance;
}

}  // namespace win
