/*
 * Builds the help text from the subcommands' own usage lines, the first as it stands and the
 * others indented to line up under it.
 */
#include "tools/dazezed_sheet/sheet_usage.h"

#include "tools/dazezed_sheet/desktop_options.h"
#include "tools/dazezed_sheet/evaluate_options.h"

namespace {

constexpr std::string_view kInformationUsage = "usage: dazezed-sheet --help | --version\n";

// "usage: X\n" as a further line under the first usage's "usage: ".
std::string FurtherUsage(std::string_view usage) {
  constexpr std::string_view kPrefix = "usage: ";
  // The prefix is dropped unchecked, so `usage` must begin with it; seven spaces replace its seven
  // characters.
  usage.remove_prefix(kPrefix.size());
  return std::string(kPrefix.size(), ' ') + std::string(usage);
}

}  // namespace

std::string SheetUsage() {
  return std::string(kEvaluateUsage) + FurtherUsage(kSendUsage) + FurtherUsage(kResultUsage) +
         FurtherUsage(kInformationUsage);
}
