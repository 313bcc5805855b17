/*
 * Finds a page's link tags by pattern, picks those that are style sheets and joins the text of the
 * local files they name.
 */
#include "help_style_sheet.h"

#include <QRegularExpression>

#include "help_pages.h"

namespace win {
namespace {

// The value may be in double quotes, single quotes or bare, one capture group each:
// rel='stylesheet' fills group 2. A missing and an empty attribute both give an empty string. The
// name goes into the pattern as it is, so it must hold no pattern characters.
QString Attribute(const QString& tag, const QString& name) {
  const QRegularExpression attribute(
      QStringLiteral("\\b%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = attribute.match(tag);
  if (!match.hasMatch()) return {};
  for (int group = 1; group <= 3; ++group)
    if (match.capturedLength(group) > 0) return match.captured(group);
  return {};
}

QString LocalFileText(const QUrl& url) {
  if (!url.isLocalFile()) return {};
  return QString::fromUtf8(ReadHelpFile(url.toLocalFile()).value_or(QByteArray()));
}

}  // namespace

QString LinkedStyleSheets(const QString& html, const QUrl& page) {
  static const QRegularExpression linkTag(QStringLiteral("<link\\b[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
  QString sheets;
  for (const QRegularExpressionMatch& link : linkTag.globalMatch(html)) {
    const QString tag = link.captured();
    // The whole value must match, so rel="alternate stylesheet" is passed over.
    if (Attribute(tag, QStringLiteral("rel"))
            .compare(QLatin1String("stylesheet"), Qt::CaseInsensitive) != 0)
      continue;
    const QString href = Attribute(tag, QStringLiteral("href"));
    // The newline keeps sheets apart; one that is not local or cannot be read adds just that.
    if (!href.isEmpty()) sheets += LocalFileText(page.resolved(QUrl(href))) + QLatin1Char('\n');
  }
  return sheets;
}

}  // namespace win
