/*
 * Builds an in-memory index of a help folder's pages and answers queries from it. Load turns each
 * page into plain text in SearchForm, and Find puts the query through the same folding, so the two
 * compare directly. Results keep the page order set at loading.
 */
#include "help_search.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <tuple>

#include "help_pages.h"

namespace win {
namespace {

// NFKC folds full-width letters and digits and half-width katakana into one
// form, case folding the rest.
QString SearchForm(const QString& text) {
  return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

// Context pages by their number, then any other page by its name.
auto PageOrder(const QString& name) {
  static const QRegularExpression contextPage(QStringLiteral("^context_(\\d+)\\.html$"));
  const QRegularExpressionMatch match = contextPage.match(name);
  // false sorts before true, so context_2.html (false, 2) precedes context_10.html (false, 10),
  // and about.html (true, 0) follows both.
  return std::tuple(!match.hasMatch(), match.captured(1).toULongLong(), name);
}

QStringList PageNames(const QString& folder) {
  QStringList names = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files);
  names.removeAll(QString::fromLatin1(kContentsPage));
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return PageOrder(a) < PageOrder(b); });
  return names;
}

}  // namespace

void THelpSearch::Load(const QString& folder) {
  folder_ = folder;
  pages_.clear();
  for (const QString& name : PageNames(folder)) {
    // The document serves only to strip the markup and find the title.
    QTextDocument document;
    document.setHtml(ReadPageHtml(QDir(folder).filePath(name)));
    const QString title = document.metaInformation(QTextDocument::DocumentTitle);
    // A page without a title is listed by its file name, but that name is not searched.
    pages_.push_back({{name, title.isEmpty() ? name : title},
                      SearchForm(title + QLatin1Char('\n') + document.toPlainText())});
  }
}

std::vector<THelpTopic> THelpSearch::Find(const QString& query) const {
  const QStringList words =
      SearchForm(query).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  std::vector<THelpTopic> found;
  // Without this, all_of over no words would be true and match every page.
  if (words.isEmpty()) return found;
  for (const TPage& page : pages_) {
    const bool all = std::all_of(words.begin(), words.end(), [&](const QString& word) {
      // A word also matches inside a longer one.
      return page.searchText.contains(word);
    });
    if (all) found.push_back(page.topic);
  }
  return found;
}

}  // namespace win
