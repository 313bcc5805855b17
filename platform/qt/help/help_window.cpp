/*
 * Wires the help window's toolbar, result list and browser together. Pages chosen by the caller,
 * the Contents button or a search result go through ShowPage, which records the folder; links and
 * Back are left to the browser. Whichever way a page arrives, the browser's sourceChanged signal
 * updates the window title. The search index follows folder_ and is filled only when a query needs
 * it.
 */
#include "help_window.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "help_pages.h"
#include "help_texts.h"
#include "platform/qt/modal/qt_text.h"

namespace win {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 520;
constexpr int kResultRows = 6;

}  // namespace

THelpWindow::THelpWindow()
    : back_(new QPushButton(QtText(help_texts::kBackButton))),
      contents_(new QPushButton(QtText(help_texts::kContentsButton))),
      searchField_(new QLineEdit),
      results_(new QListWidget),
      browser_(new THelpBrowser) {
  QFont face = font();
  face.setFamilies({QStringLiteral("IPAPGothic")});
  setFont(face);
  setWindowTitle(QtText(help_texts::kWindowTitle));
  searchField_->setPlaceholderText(QtText(help_texts::kSearchPlaceholder));
  searchField_->setClearButtonEnabled(true);
  // Room for six lines of text plus the frame above and below; longer results scroll.
  results_->setMaximumHeight(results_->fontMetrics().lineSpacing() * kResultRows +
                             2 * results_->frameWidth());
  results_->hide();
  // There is no history yet; backwardAvailable enables the button later.
  back_->setEnabled(false);

  // The widgets were made without a parent. Adding them to this window's layout makes them its
  // children, and so deletes them with it.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(MakeToolRow());
  layout->addWidget(results_);
  layout->addWidget(browser_, 1);
  resize(kWidth, kHeight);
  Connect();
}

void THelpWindow::Connect() {
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(contents_, &QPushButton::clicked, this, &THelpWindow::ShowContents);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, &THelpWindow::TakeTitle);
  connect(searchField_, &QLineEdit::textChanged, this, &THelpWindow::Search);
  connect(searchField_, &QLineEdit::returnPressed, this, [this] {
    // The first item may be the "no match" line, which OpenTopic ignores.
    if (results_->count() > 0) OpenTopic(results_->item(0));
  });
  connect(results_, &QListWidget::itemActivated, this, &THelpWindow::OpenTopic);
  connect(results_, &QListWidget::itemClicked, this, &THelpWindow::OpenTopic);
}

QLayout* THelpWindow::MakeToolRow() {
  auto* label = new QLabel(QtText(help_texts::kSearchLabel));
  label->setBuddy(searchField_);
  auto* row = new QHBoxLayout;
  row->addWidget(back_);
  row->addWidget(contents_);
  row->addSpacing(12);
  row->addWidget(label);
  row->addWidget(searchField_, 1);
  return row;
}

void THelpWindow::ShowPage(const QString& folder, const QString& pageName) {
  if (folder != folder_) {
    folder_ = folder;
    browser_->clearHistory();
    // Clearing the field runs Search with an empty query, which drops and hides the old folder's
    // results.
    if (!searchField_->text().isEmpty()) searchField_->clear();
  }
  browser_->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(pageName)));
}

void THelpWindow::PlaceOnce(QWidget* owner) {
  if (placed_) return;
  // Set even without an owner, so a later call that has one does not move a window already shown.
  placed_ = true;
  if (!owner) return;
  QWidget* ownerWindow = owner->window();
  // Before the first show the window has no frame yet; the window manager
  // will most likely give it the owner's.
  const QSize frameExtra = ownerWindow->frameGeometry().size() - ownerWindow->size();
  QRect frame(QPoint(), size() + frameExtra);
  frame.moveCenter(ownerWindow->frameGeometry().center());
  const QRect screen = ownerWindow->screen()->availableGeometry();
  // right() is the last pixel inside: on a screen from 0 to 1919 a frame 640 wide can start at
  // 1280 at most, which is 1919 + 1 - 640.
  move(qBound(screen.left(), frame.left(), screen.right() + 1 - frame.width()),
       qBound(screen.top(), frame.top(), screen.bottom() + 1 - frame.height()));
}

QString THelpWindow::PageName() const { return browser_->source().fileName(); }

void THelpWindow::ShowContents() { ShowPage(folder_, QString::fromLatin1(kContentsPage)); }

void THelpWindow::Search(const QString& query) {
  results_->clear();
  results_->setVisible(!query.trimmed().isEmpty());
  // A blank query ends here, before any page is read.
  if (!results_->isVisible()) return;
  // Pages are read at the first search in a folder and again only after the folder changes, not at
  // each keystroke.
  if (search_.Folder() != folder_) search_.Load(folder_);
  const std::vector<THelpTopic> topics = search_.Find(query);
  for (const THelpTopic& topic : topics) {
    // Constructing the item with the list adds it there and gives the list ownership.
    auto* item = new QListWidgetItem(topic.title, results_);
    item->setData(Qt::UserRole, topic.pageName);
  }
  if (topics.empty()) {
    auto* item = new QListWidgetItem(QtText(help_texts::kNoMatch), results_);
    // Without flags the line can be neither selected nor activated, and it carries no page name.
    item->setFlags(Qt::NoItemFlags);
  }
}

void THelpWindow::OpenTopic(const QListWidgetItem* item) {
  // A double click both clicks and activates; the page goes into the
  // history once.
  const QString pageName = item->data(Qt::UserRole).toString();
  if (!pageName.isEmpty() && pageName != PageName()) ShowPage(folder_, pageName);
}

void THelpWindow::TakeTitle() {
  const QString title = browser_->documentTitle();
  setWindowTitle(title.isEmpty() ? QtText(help_texts::kWindowTitle) : title);
}

}  // namespace win
