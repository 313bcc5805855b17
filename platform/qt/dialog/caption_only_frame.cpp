/*
 * Replaces the window's _MOTIF_WM_HINTS property on Qt's own X11 connection, with flags 3,
 * functions 4 (move) and decorations 10 (border and title).
 */
#include "caption_only_frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>

#include "platform/qt/xcb_calls.h"

namespace win {
namespace {

// The Motif window manager hints' fields and bits.
constexpr std::uint32_t kFunctionsGiven = 1u << 0;
constexpr std::uint32_t kDecorationsGiven = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;

}  // namespace

void AskForCaptionOnlyFrame(QWidget& window) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  const xcb_atom_t hints = InternAtom(connection, "_MOTIF_WM_HINTS");
  if (hints == XCB_ATOM_NONE) return;
  // flags, functions, decorations, input mode, status
  const std::uint32_t value[5] = {kFunctionsGiven | kDecorationsGiven, kFunctionMove,
                                  kDecorationBorder | kDecorationTitle, 0, 0};
  // winId() creates the native window if there is none yet. The 5 counts 32-bit items, not bytes.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      hints, hints, 32, 5, value);
  // xcb buffers requests, and no reply is awaited here that would send this one.
  xcb_flush(connection);
}

}  // namespace win
