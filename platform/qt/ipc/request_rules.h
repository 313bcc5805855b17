// Which requests the running program takes, and what each may carry; a
// request outside these rules closes its connection before any handler runs.
#pragma once

#include <vector>

#include "platform/host/instance_frame.h"

namespace win {

struct TRequestRules {
  std::vector<unsigned> messages;
  std::vector<unsigned> pathMessages;  // of `messages`, those carrying a path

  bool Allow(const TInstanceFrame& request) const;
};

}  // namespace win
