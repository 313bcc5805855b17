// Serves the clipboard's text after its owner has ended, on X11 where the
// text would otherwise go with its owner. Started only by the hand-over
// (clipboard_handover.cpp), which passes the keeper's lock as descriptor 3,
// the text in UTF-8 on standard input and, as the only argument, the window
// that owns the clipboard while it hands over. Writes one byte back on
// standard input once it has taken the clipboard, and closes it either way.
// Ends as soon as anyone else takes the clipboard, or when the display goes
// away.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include "keeper_selection.h"

namespace {

constexpr int kLockDescriptor = 3;

std::optional<std::string> ReadAll(int fd) {
  std::string bytes;
  char piece[65536];
  for (;;) {
    const ssize_t got = read(fd, piece, sizeof piece);
    if (got == 0) return bytes;
    if (got < 0) return std::nullopt;
    bytes.append(piece, static_cast<std::size_t>(got));
  }
}

// The lock held through descriptor 3 stays ours until we end; nobody else
// can hold it then, so no other keeper runs for this display and user.
bool HoldsTheLock() { return flock(kLockDescriptor, LOCK_EX | LOCK_NB) == 0; }

// Holds nothing of the hand-over's process (no stream, no folder) but the
// connection that hears whether we took the clipboard, which it returns.
int Detach() {
  const int handOver = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, kLockDescriptor + 1);
  const int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (null >= 0) dup2(null, STDIN_FILENO);
  if (null > STDIN_FILENO) close(null);
  if (chdir("/") != 0) std::abort();
  fcntl(kLockDescriptor, F_SETFD, FD_CLOEXEC);
  return handOver;
}

// A hand-over that has gone hears nothing; we keep the clipboard all the same.
void Answer(int handOver, bool taken) {
  [[maybe_unused]] const ssize_t written = taken ? write(handOver, "1", 1) : 0;
  close(handOver);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !HoldsTheLock()) return 2;
  const std::optional<std::string> text = ReadAll(STDIN_FILENO);
  if (!text) return 2;
  // Neither a display that goes away mid-write nor a hand-over that has
  // gone ends us by a signal: the display's end shows in the next read.
  std::signal(SIGPIPE, SIG_IGN);
  const int handOver = Detach();
  const auto handingOver = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  int screen = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen);
  int status = 1;
  if (!xcb_connection_has_error(connection)) {
    TKeeperSelection selection(connection, screen, *text);
    const bool taken = selection.Take(handingOver);
    Answer(handOver, taken);
    if (taken) selection.Serve();
    status = 0;
  } else {
    Answer(handOver, false);
  }
  xcb_disconnect(connection);
  return status;
}
