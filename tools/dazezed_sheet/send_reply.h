// What `dazezed-sheet send` makes of the running program's answer to "read
// the clipboard and report": the exit code, and on standard error why.
#pragma once

#include <optional>
#include <ostream>

#include "platform/api/single_instance.h"

// nullopt: the program did not answer (it ended, or its answer was broken).
int ReportSendReply(const std::optional<win::TInstanceReply>& reply, std::ostream& err);
