// The search of the help window: the topic pages of a help folder, found by
// the words of their titles and text.
#pragma once

#include <QString>
#include <vector>

namespace win {

struct THelpTopic {
  QString pageName;
  QString title;
};

class THelpSearch {
 public:
  // Reads every page of the folder but the contents: the context pages by
  // their number (context_2 before context_10), then the others by name.
  void Load(const QString& folder);
  const QString& Folder() const { return folder_; }

  // The topics whose title or text holds every word of the query. Letter
  // case and full- or half-width forms are not told apart.
  std::vector<THelpTopic> Find(const QString& query) const;

 private:
  struct TPage {
    THelpTopic topic;
    QString searchText;
  };

  QString folder_;
  std::vector<TPage> pages_;
};

}  // namespace win
