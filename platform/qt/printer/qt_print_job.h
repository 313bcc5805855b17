// A print job on a QPrinter: the printer or PDF file set up from the setup
// data, pages put on it as finished images.
#pragma once

#include <memory>

#include "printing_module.h"

namespace win {

std::unique_ptr<TPrintJob> OpenQtPrintJob(const TPrintJobRequest& request);

}  // namespace win
