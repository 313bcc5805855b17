#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>
#include <chrono>
#include <future>

#include "clipboard_text.h"
#include "clipboard_watch.h"
#include "platform/api/desktop_clipboard.h"
#include "platform/host/host_text_source.h"
#include "x_clipboard_read.h"

namespace win {
namespace {

const TQtClipboard* holder = nullptr;

bool HaveGuiApplication() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Another program's text on X is read by our own exchange with a deadline;
// Qt's clipboard would wait for a silent owner several times over. Our own
// text, and the offscreen platform's in-process clipboard, stay with Qt.
bool ReadsThroughX() {
  return QGuiApplication::platformName() == QLatin1String("xcb") &&
         !QGuiApplication::clipboard()->ownsClipboard();
}

// How often the windows are repainted while a read waits for the owner.
constexpr std::chrono::milliseconds kRepaintEvery{40};

// Each shown window painted again from what it last painted, so that one
// uncovered meanwhile does not stay blank. No event is handled: nothing of
// the program runs and no input reaches it.
void RepaintWindows() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) window->repaint();
  }
}

// The read on a thread of its own, over its own connection, while this
// thread keeps the windows painted.
TXClipboardRead ReadWhileRepainting(bool withText) {
  std::future<TXClipboardRead> read =
      std::async(std::launch::async, [withText] { return ReadXClipboard(withText); });
  while (read.wait_for(kRepaintEvery) != std::future_status::ready) RepaintWindows();
  return read.get();
}

// The clipboard's text as UTF-8, as QClipboard::text() decodes it. Where it
// comes as valid UTF-8 under its own type, QMimeData::text() takes exactly
// those bytes, so they are used as they are, without a UTF-16 copy of a long
// sheet; a leading byte order mark or an invalid byte goes through text().
QByteArray InProcessUtf8(const QMimeData& data) {
  static const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");
  if (data.hasFormat(kUtf8Text)) {
    QByteArray bytes = data.data(kUtf8Text);
    if (!bytes.isEmpty() && !bytes.startsWith("\xEF\xBB\xBF") && bytes.isValidUtf8()) return bytes;
  }
  return QGuiApplication::clipboard()->text().toUtf8();
}

bool InProcessHasText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();
}

// Shares the clipboard's bytes, the one full copy, and converts them a part
// at a time.
class TDesktopTextSource : public TTextSource {
 public:
  explicit TDesktopTextSource(QByteArray utf8)
      : utf8_(std::move(utf8)), parts_(UpToZero(utf8_), THostForm::kUtf8) {}
  void AppendPart(std::string& text, std::size_t bytes) override { parts_.AppendPart(text, bytes); }
  bool AtEnd() const override { return parts_.AtEnd(); }
  bool MayHoldDigitLine() const override { return parts_.MayHoldDigitLine(); }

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

struct TQtClipboard::TContent {
  bool hasText = false;
  QByteArray utf8;
};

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
  content_.reset();
  if (!changed_) return;
  changed_ = false;
  TClipboardWatch::Instance().NotifyViewers();
}

// One read per open: the first question takes the whole text, and the rest
// of the open answers from it.
const TQtClipboard::TContent& TQtClipboard::Content() const {
  if (content_) return *content_;
  if (!ReadsThroughX()) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const bool hasText = data && data->hasText();
    content_ = std::make_shared<TContent>(
        TContent{hasText, hasText ? InProcessUtf8(*data) : QByteArray()});
    return *content_;
  }
  TXClipboardRead read = ReadWhileRepainting(true);
  if (read.outcome == TXClipboardRead::TOutcome::kFailed) throw TXClipboard();
  content_ = std::make_shared<TContent>(
      TContent{read.outcome == TXClipboardRead::TOutcome::kText, std::move(read.utf8)});
  return *content_;
}

bool TQtClipboard::IsTextAvailable() const {
  if (!HaveGuiApplication()) return false;
  if (IsHolder()) return Content().hasText;
  if (!ReadsThroughX()) return InProcessHasText();
  // Asked while closed (a viewer's check, a menu's state): an owner that does
  // not answer offers no text.
  return ReadWhileRepainting(false).outcome == TXClipboardRead::TOutcome::kText;
}

std::string TQtClipboard::GetText() const {
  if (!IsHolder()) return {};
  std::string text;
  TDesktopTextSource parts(Content().utf8);
  while (!parts.AtEnd()) parts.AppendPart(text, std::size_t{1} << 20);
  return text;
}

std::unique_ptr<TTextSource> TQtClipboard::GetTextSource() const {
  if (!IsHolder()) return std::make_unique<TOwnedTextSource>(std::string());
  return std::make_unique<TDesktopTextSource>(Content().utf8);
}

bool TQtClipboard::EmptyClipboard() {
  if (!IsHolder()) return false;
  TClipboardWatch::Instance().Clear();
  content_.reset();
  changed_ = true;
  return true;
}

bool TQtClipboard::SetText(std::string_view cp932) {
  if (!IsHolder()) return false;
  TClipboardWatch::Instance().PutText(HostFromCfText(cp932));
  content_.reset();
  changed_ = true;
  return true;
}

}  // namespace win
