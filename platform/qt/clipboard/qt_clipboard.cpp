#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "clipboard_text.h"
#include "clipboard_watch.h"
#include "platform/desktop_clipboard.h"
#include "platform/host_text_source.h"

namespace win {
namespace {

const TQtClipboard* holder = nullptr;

bool HaveGuiApplication() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// The clipboard's text as UTF-8, as QClipboard::text() decodes it. Where it
// comes as valid UTF-8 under its own type, QMimeData::text() takes exactly
// those bytes, so they are used as they are, without a UTF-16 copy of a long
// sheet; a leading byte order mark or an invalid byte goes through text().
QByteArray ClipboardUtf8() {
  static const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data && data->hasFormat(kUtf8Text)) {
    QByteArray bytes = data->data(kUtf8Text);
    if (!bytes.isEmpty() && !bytes.startsWith("\xEF\xBB\xBF") && bytes.isValidUtf8()) return bytes;
  }
  return QGuiApplication::clipboard()->text().toUtf8();
}

// Holds the clipboard's bytes, the one full copy, and converts them a part
// at a time.
class TDesktopTextSource : public TTextSource {
 public:
  explicit TDesktopTextSource(QByteArray utf8)
      : utf8_(std::move(utf8)), parts_(UpToZero(utf8_), THostForm::kUtf8) {}
  void AppendPart(std::string& text, std::size_t bytes) override { parts_.AppendPart(text, bytes); }
  bool AtEnd() const override { return parts_.AtEnd(); }

 private:
  // CF_TEXT ends at its zero byte.
  static std::string_view UpToZero(const QByteArray& bytes) {
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return text.substr(0, text.find('\0'));
  }

  QByteArray utf8_;
  THostTextSource parts_;
};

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

std::unique_ptr<TTextSource> TQtClipboard::GetTextSource() const {
  if (!IsHolder()) return std::make_unique<TOwnedTextSource>(std::string());
  return std::make_unique<TDesktopTextSource>(ClipboardUtf8());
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
