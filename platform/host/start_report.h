// The start-up report: a program started by a companion to import the score
// sheet on the clipboard hands the companion the outcome of that import over
// a socket the companion passes down, in place of a second import asked for
// on the instance socket. docs/single-instance-protocol.md describes it.
#pragma once

#include <functional>
#include <string>

#include "platform/api/single_instance.h"

namespace win {

// The frame that carries the report: the reply to the request `message`, as
// the instance socket would give it.
std::string EncodeStartReport(unsigned message, const TInstanceReply& reply);

// Takes the report channel that the environment variable `variable` names
// out of this process's environment (so that no child inherits it): a call
// that sends the report, as the reply to `message`, once and closes the
// channel, or an empty function when none was passed down.
std::function<void(const TInstanceReply&)> TakeStartReportChannel(const char* variable,
                                                                  unsigned message);

}  // namespace win
