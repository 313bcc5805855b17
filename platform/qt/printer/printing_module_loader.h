// Loads the printing module the first time printing needs it, from the
// program's folder.
#pragma once

#include <string>

#include "printing_module.h"

namespace win {

// The module, loaded now if it is not yet; null when it cannot be loaded
// (missing, unreadable, or of another interface version). A module once
// loaded stays loaded.
const TPrintingModule* PrintingModule();

// Where the module is looked for: beside the program, or in the folder the
// tests set (their executables do not lie beside it). Setting a folder lets
// the next use load the module from there.
std::string PrintingModulePath();
void SetPrintingModuleFolder(std::string folder);

}  // namespace win
