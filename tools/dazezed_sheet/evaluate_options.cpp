/*
 * Parses the arguments in one pass, then checks what depends on several options together. Each
 * value is tested as it is applied, and a later use of the same option replaces the earlier one. A
 * helper returns a reason when it refuses and nullopt when all is well, the reverse of the
 * parser's own result.
 */
#include "tools/dazezed_sheet/evaluate_options.h"

#include <charconv>
#include <numeric>

#include "core/level_scale.h"
#include "tools/dazezed_sheet/sheet_choice_options.h"

namespace {

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "10x" stops early, while an empty text, a leading space or a
  // plus sign fails at once, as does a number too large for int.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<int>> ParsePercentList(const std::string& text) {
  std::vector<int> values;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = text.find(',', start);
    // For the last value `comma` is npos, and substr then takes the rest. An empty item, as after
    // the final comma of "5,", fails in ParseInt, so the list is refused.
    auto value = ParseInt(text.substr(start, comma - start));
    if (!value || *value < 0 || *value > 100) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string::npos) return values;
    start = comma + 1;
  }
}

// Must name every option that ApplyOption handles, since a name missing here is reported as
// unknown before it gets there.
bool TakesValue(const std::string& name) {
  return name == "--levels" || name == "--percent" || name == "--empty-low" ||
         name == "--level-file" || IsSheetChoiceOption(name);
}

// Applies one option with its value; returns the reason when it is refused.
std::optional<std::string> ApplyOption(TEvaluateOptions& options, const std::string& name,
                                       const std::string& value) {
  if (name == "--levels") {
    auto levels = ParseInt(value);
    if (!levels || !IsScaleLevelCount(*levels)) return "--levels takes 10 or 5";
    options.levels = *levels;
  } else if (name == "--percent") {
    options.percent = ParsePercentList(value);
    if (!options.percent) return "--percent takes whole percentages 0 to 100, comma-separated";
  } else if (name == "--empty-low") {
    auto low = ParseInt(value);
    if (!low || *low < 0 || *low > 9) return "--empty-low takes a number from 0 to 9";
    options.emptyLow = *low;
  } else if (name == "--level-file") {
    if (value.empty()) return "--level-file takes a path";
    options.levelFile = value;
  } else {
    // Only the sheet choice options are left here, because TakesValue has turned away other names.
    return ApplySheetChoiceOption(options.choice, name, value);
  }
  return std::nullopt;
}

std::optional<std::string> CheckPercent(const TEvaluateOptions& options) {
  if (!options.percent) return std::nullopt;
  const std::vector<int>& p = *options.percent;
  if (static_cast<int>(p.size()) != options.levels - 1) {
    return "--percent needs " + std::to_string(options.levels - 1) + " values for " +
           std::to_string(options.levels) + " levels";
  }
  // A total of exactly 100 passes. With 5 levels, 20,30,30,15 gives four values adding up to 95,
  // which leaves 5 for level 1.
  if (std::accumulate(p.begin(), p.end(), 0) > 100) {
    return "--percent values add up to more than 100";
  }
  return std::nullopt;
}

}  // namespace

std::optional<TEvaluateOptions> ParseEvaluateOptions(const std::vector<std::string>& args,
                                                     std::string& error) {
  auto fail = [&error](std::string reason) -> std::optional<TEvaluateOptions> {
    error = std::move(reason);
    return std::nullopt;
  };
  TEvaluateOptions options;
  bool haveInput = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--exact") {
      options.exact = true;
    } else if (arg == "--csv") {
      options.csv = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::size_t eq = arg.find('=');
      std::string name = arg.substr(0, eq);
      if (!TakesValue(name)) return fail("unknown option " + name);
      std::string value;
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
      } else if (i + 1 < args.size()) {
        // The next argument is taken even if it starts with "-", so "--empty-low -1" is refused
        // for its range and not as an unknown option.
        value = args[++i];
      } else {
        return fail(name + " needs a value");
      }
      if (auto reason = ApplyOption(options, name, value)) return fail(*reason);
    } else if (haveInput) {
      return fail(kSecondInputReason);
    } else {
      options.input = arg;
      haveInput = true;
    }
  }
  if (!haveInput) return fail(kNoInputReason);
  // Waits until all arguments are read, because --levels may follow --percent: "--percent
  // 20,30,30,15 --levels 5" is valid, though the default of 10 levels would need nine values.
  if (auto reason = CheckPercent(options)) return fail(*reason);
  return options;
}
