/*
 * Keeps a process-wide table of dialog templates by name.
 */
#include <map>
#include <string>

#include "platform/api/dialog.h"

namespace win {
namespace {

std::map<std::string, const TDialogTemplate*, std::less<>>& Templates() {
  static std::map<std::string, const TDialogTemplate*, std::less<>> templates;
  return templates;
}

}  // namespace

void RegisterDialogTemplate(const TDialogTemplate& dialogTemplate) {
  // Stores the address, so the template must stay alive; registering a name again replaces its
  // entry. An unknown name is later found as nullptr.
  Templates()[std::string(dialogTemplate.name)] = &dialogTemplate;
}

const TDialogTemplate* FindDialogTemplate(std::string_view name) {
  const auto found = Templates().find(name);
  return found == Templates().end() ? nullptr : found->second;
}

}  // namespace win
