#include "printing_module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <utility>

#include "platform/host/program_path.h"

namespace win {
namespace {

struct TModuleState {
  std::string folder;  // empty: the program's folder
  const TPrintingModule* module = nullptr;
};

TModuleState& State() {
  static TModuleState state;
  return state;
}

std::string ProgramFolder() {
  const std::string self = RunningProgramPath();
  return self.empty() ? std::string(".") : std::filesystem::path(self).parent_path().string();
}

// The handle is never closed: Qt keeps what the module registers (its print
// plugins) for the rest of the run.
const TPrintingModule* Load(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  auto entry = reinterpret_cast<TPrintingModuleEntry>(dlsym(handle, kPrintingModuleEntry));
  return entry ? entry(kPrintingModuleVersion) : nullptr;
}

}  // namespace

const TPrintingModule* PrintingModule() {
  TModuleState& state = State();
  if (!state.module) state.module = Load(PrintingModulePath());
  return state.module;
}

std::string PrintingModulePath() {
  const std::string& folder = State().folder;
  return (folder.empty() ? ProgramFolder() : folder) + '/' + kPrintingModuleFile;
}

void SetPrintingModuleFolder(std::string folder) {
  State().folder = std::move(folder);
  State().module = nullptr;
}

}  // namespace win
