/*
 * Puts the title on one line and the command with the package version on the next.
 */
#include "core/program_version.h"

#include "core_texts.h"

std::string VersionText(std::string_view command) {
  std::string text(core_texts::kProgramTitle);
  text += '\n';
  text += command;
  text += ' ';
  text += DAZEZED_PACKAGE_VERSION;
  text += '\n';
  return text;
}
