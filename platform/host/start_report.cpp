#include "platform/host/start_report.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/host/instance_frame.h"

namespace win {
namespace {

// A descriptor number from the environment, only if it is an open socket:
// anything else (a terminal, a file) is no channel of a companion's.
int PassedSocket(std::string_view number) {
  int fd = -1;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), fd);
  if (error != std::errc() || end != number.data() + number.size() || fd <= STDERR_FILENO)
    return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) return -1;
  fcntl(fd, F_SETFD, FD_CLOEXEC);
  return fd;
}

void SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // No SIGPIPE when the companion has gone: the report is simply lost.
    const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

}  // namespace

std::string EncodeStartReport(unsigned message, const TInstanceReply& reply) {
  return EncodeFrame({TFrameKind::kReply, message, static_cast<std::uint64_t>(reply.wParam),
                      static_cast<std::int64_t>(reply.result), reply.payload,
                      kPayloadFrameVersion});
}

std::function<void(const TInstanceReply&)> TakeStartReportChannel(const char* variable,
                                                                  unsigned message) {
  const char* value = std::getenv(variable);
  if (!value) return {};
  const int fd = PassedSocket(value);
  unsetenv(variable);
  if (fd < 0) return {};
  auto open = std::make_shared<int>(fd);
  return [open, message](const TInstanceReply& reply) {
    if (*open < 0) return;
    SendAll(*open, EncodeStartReport(message, reply));
    close(*open);
    *open = -1;
  };
}

}  // namespace win
