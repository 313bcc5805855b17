// The printing module's one export: its interface on Qt's print support.
#include <QList>
#include <QPrinterInfo>

#include "print_dialog_qt.h"
#include "printer_setup.h"
#include "printing_module.h"
#include "qt_print_job.h"

namespace win {
namespace {

class TQtPrintingModule final : public TPrintingModule {
 public:
  TPrintDialogData DefaultPrinter() const override {
    // The default is null when none is set, so the first listed printer stands in. With no
    // printers at all PrinterFor is handed the null info.
    QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
      const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
      if (!printers.isEmpty()) printer = printers.front();
    }
    return PrinterFor(printer);
  }
  bool RunPrintDialog(QWidget* owner, TPrintDialogData& data) const override {
    // Qualified, because the bare name would find this member, which hides the free function.
    return win::RunPrintDialog(owner, data);
  }
  std::unique_ptr<TPrintJob> OpenJob(const TPrintJobRequest& request) const override {
    return OpenQtPrintJob(request);
  }
};

}  // namespace
}  // namespace win

// C linkage keeps the symbol unmangled, so that dlsym finds it under kPrintingModuleEntry; the two
// spellings must stay equal.
extern "C" __attribute__((visibility("default"))) const win::TPrintingModule*
dazezed_printing_module(int version) {
  static const win::TQtPrintingModule module;
  return version == win::kPrintingModuleVersion ? &module : nullptr;
}
