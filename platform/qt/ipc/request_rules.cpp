#include "request_rules.h"

#include <algorithm>

namespace win {
namespace {

bool Contains(const std::vector<unsigned>& messages, unsigned message) {
  return std::find(messages.begin(), messages.end(), message) != messages.end();
}

// A relative path would be read against the running program's own working
// folder, not the sender's; a NUL would cut the path short.
bool IsAcceptablePath(const std::string& path) {
  return !path.empty() && path.size() <= kFramePayloadCap && path.front() == '/' &&
         path.find('\0') == std::string::npos;
}

}  // namespace

bool TRequestRules::Allow(const TInstanceFrame& request) const {
  if (request.kind != TFrameKind::kRequest || !Contains(messages, request.message)) return false;
  if (Contains(pathMessages, request.message)) return IsAcceptablePath(request.payload);
  return request.payload.empty();
}

}  // namespace win
