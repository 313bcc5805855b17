#include "desktop_options.h"

#include "evaluate_options.h"

namespace {

template <typename T>
std::optional<T> Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return std::nullopt;
}

bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

}  // namespace

std::optional<TSendOptions> ParseSendOptions(const std::vector<std::string>& args,
                                             std::string& error) {
  TSendOptions options;
  bool haveInput = false;
  for (const std::string& arg : args) {
    if (arg == "--csv") {
      options.csv = true;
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
  for (const std::string& arg : args) {
    if (arg == "--exact") {
      options.exact = true;
    } else if (IsOption(arg)) {
      return Fail<TResultOptions>(error, "unknown option " + arg.substr(0, arg.find('=')));
    } else {
      return Fail<TResultOptions>(error, "result takes no file: it prints the clipboard's text");
    }
  }
  return options;
}
