// Starting the program when none runs, as a launcher would: detached, with
// no argument, and with nothing of ours but the start-up report's socket (its
// output goes nowhere, so that a script reading our output is not held open
// by it). The sheet on the clipboard is the program's start-up import, which
// it reports on that socket once its start-up questions are answered.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/api/single_instance.h"

enum class TProgramStart {
  kReported,     // it reported its start-up import
  kAnswers,      // another instance answers on the socket, which has no report
  kCannotStart,  // not there, or not executable
  kEnded,        // it ended before it reported, and no instance answers
  kSilent,       // its socket did not answer within the start wait
  kUnfinished,   // it answered, but did not finish its start-up within the report wait
};

struct TStartedProgram {
  TProgramStart outcome = TProgramStart::kCannotStart;
  std::optional<win::TInstanceReply> startImport{};  // with kReported
};

// Waits `startWait` for the program to run (its socket answers), then up to
// `reportWait` for its report: its start-up questions wait for the teacher.
TStartedProgram StartProgramAndAwait(const std::string& programPath, std::string_view className,
                                     std::chrono::milliseconds startWait,
                                     std::chrono::milliseconds reportWait);
