// Starts a benchmark's subject as a child process: fork, then exec of argv,
// the child ending with 127 when the program cannot be run.
#pragma once

#include <unistd.h>

#include <cstdio>

inline pid_t Launch(char** argv) {
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[0], argv);
    std::perror(argv[0]);
    _exit(127);
  }
  return child;
}
