#include "platform/modal_hooks.h"
#include "modal_hook_calls.h"

namespace win {
namespace {

std::function<void()>& PreModalHook() {
  static std::function<void()> hook;
  return hook;
}

std::function<void(HWND)>& HelpHandler() {
  static std::function<void(HWND)> handler;
  return handler;
}

}  // namespace

void SetPreModalHook(std::function<void()> hook) { PreModalHook() = std::move(hook); }

void SetHelpHandler(std::function<void(HWND owner)> handler) { HelpHandler() = std::move(handler); }

void RunPreModalHook() {
  if (PreModalHook()) PreModalHook()();
}

void RequestHelp(HWND owner) {
  if (HelpHandler()) HelpHandler()(owner);
}

}  // namespace win
