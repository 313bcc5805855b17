#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "clipboard_text.h"
#include "clipboard_watch.h"
#include "platform/desktop_clipboard.h"

namespace win {
namespace {

const TQtClipboard* holder = nullptr;

bool HaveGuiApplication() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

TQtClipboard::TQtClipboard() = default;

TQtClipboard::~TQtClipboard() {
  if (IsHolder()) CloseClipboard();
}

bool TQtClipboard::IsHolder() const { return holder == this; }

bool TQtClipboard::OpenClipboard() {
  if (holder || !HaveGuiApplication()) return false;
  TClipboardWatch::Instance();
  holder = this;
  return true;
}

void TQtClipboard::CloseClipboard() {
  if (!IsHolder()) return;
  holder = nullptr;
  if (!changed_) return;
  changed_ = false;
  TClipboardWatch::Instance().NotifyViewers();
}

bool TQtClipboard::IsTextAvailable() const {
  if (!HaveGuiApplication()) return false;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();
}

std::string TQtClipboard::GetText() const {
  if (!IsHolder()) return {};
  return CfTextFromHost(QGuiApplication::clipboard()->text());
}

bool TQtClipboard::EmptyClipboard() {
  if (!IsHolder()) return false;
  TClipboardWatch::Instance().Clear();
  changed_ = true;
  return true;
}

bool TQtClipboard::SetText(std::string_view cp932) {
  if (!IsHolder()) return false;
  TClipboardWatch::Instance().PutText(HostFromCfText(cp932));
  changed_ = true;
  return true;
}

}  // namespace win
