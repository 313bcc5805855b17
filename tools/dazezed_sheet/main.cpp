/*
 * Passes what follows the word evaluate to RunEvaluate with the standard streams, and its result
 * becomes the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "evaluate_command.h"
#include "evaluate_options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] != "evaluate") {
    std::cerr << "dazezed-sheet: unknown or missing subcommand\n" << kEvaluateUsage;
    return kExitUsage;
  }
  args.erase(args.begin());
  return RunEvaluate(args, std::cin, std::cout, std::cerr);
}
