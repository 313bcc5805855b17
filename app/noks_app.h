// The application object: names the program and makes its main window.
#pragma once

#include "app/noks_win.h"
#include "platform/api/application.h"

class TNokusa : public win::TApplication {
 public:
  TNokusa(int argc, char** argv, TNoksWinStart start);

 protected:
  void InitMainWindow() override;

 private:
  TNoksWinStart start_;
};
