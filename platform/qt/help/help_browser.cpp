#include "help_browser.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>

#include "help_pages.h"
#include "help_style_sheet.h"

namespace win {

// The pages' style sheet asks for IPAPGothic; the document default makes it
// the face of text the style sheet does not reach as well.
THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(true);
  setOpenExternalLinks(true);
  QFont font = document()->defaultFont();
  font.setFamilies({QStringLiteral("IPAPGothic")});
  document()->setDefaultFont(font);
}

// A page comes with its style sheets set as the document's default, since
// the document reads them just before the page; a page the folder lacks, or
// one that is no regular file, is the message page. Every local file is read
// through ReadHelpFile, so that none can block the window.
QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
  if (!name.isLocalFile()) return QTextBrowser::loadResource(type, name);
  const std::optional<QByteArray> bytes = ReadHelpFile(name.toLocalFile());
  if (type == QTextDocument::ImageResource && !bytes && QFileInfo::exists(name.toLocalFile())) {
    // Without an image the document would open the file itself.
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
  }
  if (type != QTextDocument::HtmlResource) return bytes ? QVariant(*bytes) : QVariant();
  const QString html = bytes ? PageHtml(*bytes) : MissingTopicHtml();
  document()->setDefaultStyleSheet(LinkedStyleSheets(html, name));
  return html;
}

// Pages (HTML, and Markdown for the user guides) are shown here; any other
// local file opens in the program the desktop has for it.
void THelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  const QString suffix = QFileInfo(name.path()).suffix().toLower();
  const bool page = suffix == QLatin1String("html") || suffix == QLatin1String("htm") ||
                    suffix == QLatin1String("md");
  if (name.isLocalFile() && !page) {
    QDesktopServices::openUrl(name);
    return;
  }
  QTextBrowser::doSetSource(name, type);
}

}  // namespace win
