/*
 * Folds three outcomes into one int: an exit code, a negated signal number, or -1000 when fork
 * fails.
 */
#include "child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

int RunInChild(const std::function<int()>& step) {
  const pid_t child = fork();
  if (child < 0) return -1000;
  if (child == 0) _exit(step());
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Only the low 8 bits of an exit code survive, so a step returning 256 reads as 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
