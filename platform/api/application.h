// The application object: names the program, makes its main window and runs
// the message loop.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace win {

class TFrameWindow;
struct TApplicationImpl;

class TApplication {
 public:
  // The name is CP932. Creates the host application when none exists.
  explicit TApplication(std::string_view name, int argc = 0, char** argv = nullptr);
  virtual ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // InitMainWindow(), then creates and shows the main window and runs the
  // message loop until the main window is gone; returns the exit code.
  int Run();

  // Handles the messages already waiting, paints included, and returns.
  static void PumpWaitingMessages();

  // Takes ownership.
  void SetMainWindow(TFrameWindow* window);
  TFrameWindow* GetMainWindow() const { return mainWindow_.get(); }
  const std::string& GetName() const { return name_; }

  // The application being constructed or run, or nullptr.
  static TApplication* Current();

 protected:
  virtual void InitMainWindow();

 private:
  std::string name_;
  std::unique_ptr<TFrameWindow> mainWindow_;
  std::unique_ptr<TApplicationImpl> impl_;
};

}  // namespace win
