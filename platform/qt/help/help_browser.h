// The page view of the help window: local pages and their style sheet, a
// message page for a topic the folder lacks, and external links and local
// files that are not pages (the spreadsheet templates) handed to the
// desktop's opener.
#pragma once

#include <QTextBrowser>

namespace win {

class THelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit THelpBrowser(QWidget* parent = nullptr);

  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
};

}  // namespace win
