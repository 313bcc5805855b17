// The help window: Back and Contents, a search field whose matching topics
// are listed above the page, and the page itself.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "help_browser.h"
#include "help_search.h"

namespace win {

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  THelpWindow();

  // Shows a page of a help folder; another folder starts a new history.
  void ShowPage(const QString& folder, const QString& pageName);
  // Centres the window on the owner's window, the first time only.
  void PlaceOnce(QWidget* owner);

  const QString& Folder() const { return folder_; }
  // The file name of the page shown.
  QString PageName() const;

  THelpBrowser* Browser() const { return browser_; }
  QPushButton* BackButton() const { return back_; }
  QPushButton* ContentsButton() const { return contents_; }
  QLineEdit* SearchField() const { return searchField_; }
  QListWidget* SearchResults() const { return results_; }

 private:
  QLayout* MakeToolRow();
  void Connect();
  void ShowContents();
  void Search(const QString& query);
  void OpenTopic(const QListWidgetItem* item);
  void TakeTitle();

  QString folder_;
  bool placed_ = false;
  THelpSearch search_;
  QPushButton* back_;
  QPushButton* contents_;
  QLineEdit* searchField_;
  QListWidget* results_;
  THelpBrowser* browser_;
};

}  // namespace win
