/*
 * Joins number and text: 3 and "bad" give "status 3: bad".
 */
#include "tools/dazezed_sheet/refusal_line.h"

std::string RefusalLine(int status, std::string_view message) {
  return "status " + std::to_string(status) + ": " + std::string(message);
}
