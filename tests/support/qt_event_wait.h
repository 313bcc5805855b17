// Waiting on the event loop for a condition, with a time limit.
#pragma once

#include <functional>

namespace win::test {

// Runs the event loop until `done` holds or `timeoutMs` pass; the result is `done()`.
bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 10000);

}  // namespace win::test
