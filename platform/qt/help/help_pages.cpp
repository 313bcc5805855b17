/*
 * Maps help contexts and paths to page files, reads and decodes those files, and builds the page
 * shown for a missing topic.
 */
#include "help_pages.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include "help_texts.h"
#include "platform/ports/regular_file_reader.h"
#include "platform/qt/modal/qt_text.h"

namespace win {

QString ContextPageName(unsigned long context) {
  return QStringLiteral("context_%1.html").arg(context);
}

QString HelpFolder(const std::string& helpPath) {
  // Cleaned so that two spellings of a folder compare equal as strings: "a/help/" and "a/help"
  // both give "a/help".
  return QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(helpPath)));
}

std::optional<QByteArray> ReadHelpFile(const QString& path) {
  TFileRead file = ReadRegularFile(QFile::encodeName(path).toStdString(), kHelpFileCap, false);
  // A failed read gives nullopt, which callers can tell from an empty file.
  if (file.status != TFileReadStatus::kOk) return std::nullopt;
  return QByteArray::fromStdString(file.bytes);
}

QString ReadPageHtml(const QString& path) {
  return PageHtml(ReadHelpFile(path).value_or(QByteArray()));
}

QString PageHtml(const QByteArray& bytes) {
  QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
  // The decoder is invalid when the page names a charset Qt cannot decode.
  if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
  return decoder.decode(bytes);
}

QString MissingTopicHtml() {
  // The texts are escaped before they enter the markup. The relative help.css resolves against the
  // missing page's own address, so the message looks like its neighbours.
  return QStringLiteral(
             "<!DOCTYPE html><html lang=\"ja\"><head><meta charset=\"utf-8\">"
             "<title>%1</title><link rel=\"stylesheet\" href=\"help.css\"></head>"
             "<body><h1>%2</h1><p><a href=\"%3\">%4</a></p></body></html>")
      .arg(QtText(help_texts::kWindowTitle).toHtmlEscaped(),
           QtText(help_texts::kMissingTopic).toHtmlEscaped(), QString::fromLatin1(kContentsPage),
           QtText(help_texts::kToContents).toHtmlEscaped());
}

}  // namespace win
