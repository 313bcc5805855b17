// Starting the program when none runs, as a launcher would: detached, with
// no argument, and with nothing of ours (its output goes nowhere, so that a
// script reading our output is not held open by it).
#pragma once

#include <chrono>
#include <string>
#include <string_view>

enum class TProgramStart {
  kAnswers,      // its socket answers
  kCannotStart,  // not there, or not executable
  kEnded,        // it ended before its socket answered
  kSilent,       // its socket did not answer within the wait
};

TProgramStart StartProgramAndAwait(const std::string& programPath, std::string_view className,
                                   std::chrono::milliseconds wait);
