// What printing needs of Qt's print support, behind one interface: the
// default printer, the print and page set-up dialogs and the job on a
// QPrinter. It lives in a library of its own, dazezed-printing.so, which is
// loaded beside the program the first time it is needed, so that a start
// that never prints maps neither Qt's print support nor CUPS.
#pragma once

#include <memory>
#include <string>

#include "platform/api/print_dialog.h"
#include "platform/base/geometry.h"

class QImage;
class QWidget;

namespace win {

// One job on a QPrinter. The document begins with the first page put on it,
// so a job that ends before leaves nothing behind.
class TPrintJob {
 public:
  virtual ~TPrintJob() = default;
  // The printable area in device pixels, and the resolution pages are drawn at.
  virtual TSize PageSize() const = 0;
  virtual int DotsPerInch() const = 0;
  // Puts a finished page on the printer: the first begins the document, the
  // others each a new page. False when the printer refuses it.
  virtual bool PutPage(const QImage& page) = 0;
  virtual bool HasBegun() const = 0;
  // Ends a begun document, dropping it when `abort`; false when it could not
  // be finished.
  virtual bool End(bool abort) = 0;
};

struct TPrintJobRequest {
  const TPrintDialogData& setup;
  std::string pdfFile;  // host path to write the PDF to; empty: the printer
  std::string title;    // UTF-8, the job's document name
};

class TPrintingModule {
 public:
  // The default printer (or the first one) with its own paper size and
  // orientation; no name and A4 portrait when there is no printer.
  virtual TPrintDialogData DefaultPrinter() const = 0;
  // The print dialog, or with PD_PRINTSETUP the page set-up dialog; true on
  // OK with the choice in data.
  virtual bool RunPrintDialog(QWidget* owner, TPrintDialogData& data) const = 0;
  virtual std::unique_ptr<TPrintJob> OpenJob(const TPrintJobRequest& request) const = 0;

 protected:
  ~TPrintingModule() = default;
};

// The module's file, and the one function it exports: it gives the module
// for the interface version it was built with, or null for another one.
inline constexpr char kPrintingModuleFile[] = "dazezed-printing.so";
inline constexpr char kPrintingModuleEntry[] = "dazezed_printing_module";
inline constexpr int kPrintingModuleVersion = 1;
using TPrintingModuleEntry = const TPrintingModule* (*)(int version);

}  // namespace win
