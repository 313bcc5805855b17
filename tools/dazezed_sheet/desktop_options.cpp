/*
 * Turns the arguments of the two clipboard subcommands into option structs, stopping at the first
 * one it refuses. Each parser walks the list once and reports failure through Fail, which sets the
 * reason and yields nullopt. Worksheet and range options go through ApplySheetChoice, which may
 * consume a second argument and so shares the caller's index.
 */
#include "tools/dazezed_sheet/desktop_options.h"

#include "tools/dazezed_sheet/evaluate_options.h"
#include "tools/dazezed_sheet/sheet_choice_options.h"

namespace {

template <typename T>
std::optional<T> Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return std::nullopt;
}

// A lone "-" is no option, so `send` takes it as its input.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

// --sheet or --range at args[i], its value after "=" or as the next
// argument (then i moves past it).
std::optional<std::string> ApplySheetChoice(TSheetChoice& choice,
                                            const std::vector<std::string>& args, std::size_t& i) {
  // Only the first "=" splits, so "--sheet=a=b" gives the value "a=b". With "--sheet", "2", "f",
  // the value is "2" and i stops on it; the caller's ++i then reaches "f".
  const std::size_t eq = args[i].find('=');
  const std::string name = args[i].substr(0, eq);
  if (eq == std::string::npos && i + 1 >= args.size()) return name + " needs a value";
  const std::string value = eq == std::string::npos ? args[++i] : args[i].substr(eq + 1);
  return ApplySheetChoiceOption(choice, name, value);
}

}  // namespace

std::optional<TSendOptions> ParseSendOptions(const std::vector<std::string>& args,
                                             std::string& error) {
  TSendOptions options;
  // Kept apart from options.input, so that an empty argument still counts as the one input.
  bool haveInput = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const std::string name = arg.substr(0, arg.find('='));
    if (arg == "--csv") {
      options.csv = true;
    } else if (IsSheetChoiceOption(name)) {
      if (auto reason = ApplySheetChoice(options.choice, args, i)) {
        return Fail<TSendOptions>(error, *reason);
      }
    } else if (IsOption(arg)) {
      return Fail<TSendOptions>(error, "unknown option " + arg.substr(0, arg.find('=')));
    } else if (haveInput) {
      return Fail<TSendOptions>(error, kSecondInputReason);
    } else {
      options.input = arg;
      haveInput = true;
    }
  }
  if (!haveInput) return Fail<TSendOptions>(error, kNoInputReason);
  return options;
}

std::optional<TResultOptions> ParseResultOptions(const std::vector<std::string>& args,
                                                 std::string& error) {
  TResultOptions options;
  bool chosen = false;
  for (const std::string& arg : args) {
    const std::optional<TResultFormat> format = arg == "--exact"  ? TResultFormat::kExact
                                                : arg == "--html" ? TResultFormat::kHtml
                                                : arg == "--rtf"  ? TResultFormat::kRtf
                                                                  : std::optional<TResultFormat>();
    if (format) {
      // Repeating one format is accepted; "--html --rtf" is refused, because `chosen` tells a
      // format that was given from the default.
      if (chosen && *format != options.format) {
        return Fail<TResultOptions>(error, "--exact, --html and --rtf exclude each other");
      }
      options.format = *format;
      chosen = true;
    } else if (IsOption(arg)) {
      return Fail<TResultOptions>(error, "unknown option " + arg.substr(0, arg.find('=')));
    } else {
      return Fail<TResultOptions>(error, "result takes no file: it prints the clipboard's text");
    }
  }
  return options;
}
