#include "clipboard_watch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <vector>

#include "platform/api/desktop_clipboard.h"
#include "platform/host/rich_table.h"
#include "x_clipboard_read.h"

namespace win {

TClipboardWatch& TClipboardWatch::Instance() {
  // The watch is a child of the application object and dies with it; the QPointer then turns null
  // and the next call makes a new one.
  static QPointer<TClipboardWatch> watch;
  if (!watch) watch = new TClipboardWatch(QCoreApplication::instance());
  return *watch;
}

TClipboardWatch::TClipboardWatch(QObject* parent) : QObject(parent) {
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          &TClipboardWatch::OnDataChanged);
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
          [] { KeepClipboardText(); });
}

TClipboardViewerId TClipboardWatch::Add(std::function<void()> onChange) {
  viewers_.emplace(nextId_, std::move(onChange));
  return nextId_++;
}

void TClipboardWatch::Remove(TClipboardViewerId id) { viewers_.erase(id); }

// A text with TABs is a table: it is offered as an RTF and an HTML table
// too, which spreadsheets paste into cells without an import dialog (Calc
// takes the RTF, Gnumeric the HTML). Readers of text see the text as it is.
void TClipboardWatch::PutText(const QString& text) {
  auto* data = new QMimeData;
  data->setText(text);
  if (text.contains(QLatin1Char('\t'))) {
    const std::string utf8 = text.toStdString();
    data->setData(QString::fromLatin1(kRtfMimeType),
                  QByteArray::fromStdString(RtfTableFromText(utf8)));
    data->setData(QString::fromLatin1(kHtmlMimeType),
                  QByteArray::fromStdString(HtmlTableFromText(utf8)));
  }
  writing_ = true;
  QGuiApplication::clipboard()->setMimeData(data);
  writing_ = false;
  ownText_ = data;
  lastWrite_ = TLastWrite::kText;
}

void TClipboardWatch::Clear() {
  writing_ = true;
  QGuiApplication::clipboard()->clear();
  writing_ = false;
  ownText_ = nullptr;
  lastWrite_ = TLastWrite::kCleared;
}

void TClipboardWatch::NotifyViewers() {
  if (muted_) return;
  // A viewer may join or leave the chain from its own notification.
  std::vector<std::function<void()>> calls;
  for (const auto& [id, call] : viewers_) calls.push_back(call);
  for (const auto& call : calls) call();
}

void TClipboardWatch::OnDataChanged() {
  if (writing_ || IsEcho()) return;
  // Drops the record, so further signals count as foreign until the next PutText or Clear.
  lastWrite_ = TLastWrite::kNone;
  ownText_ = nullptr;
  NotifyViewers();
}

bool TClipboardWatch::IsEcho() const {
  const QMimeData* now = QGuiApplication::clipboard()->mimeData();
  switch (lastWrite_) {
    case TLastWrite::kText:
      return ownText_ && now == ownText_;
    case TLastWrite::kCleared:
      // On X the display is asked who owns the clipboard, never the owner,
      // which may not answer.
      if (QGuiApplication::platformName() == QLatin1String("xcb")) return !XClipboardHasOwner();
      return !now || now->formats().isEmpty();
    case TLastWrite::kNone:
      break;
  }
  return false;
}

TClipboardViewerId AddClipboardViewer(std::function<void()> onChange) {
  return TClipboardWatch::Instance().Add(std::move(onChange));
}

void RemoveClipboardViewer(TClipboardViewerId id) { TClipboardWatch::Instance().Remove(id); }

}  // namespace win
