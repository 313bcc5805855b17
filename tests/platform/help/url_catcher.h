// Stands in for the desktop's opener: takes the addresses QDesktopServices
// would hand to it, for the schemes given, while it lives.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace win::test {

class TUrlCatcher : public QObject {
  Q_OBJECT

 public:
  explicit TUrlCatcher(QStringList schemes) : schemes_(std::move(schemes)) {
    for (const QString& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "Catch");
  }
  ~TUrlCatcher() override {
    for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
  }

  QList<QUrl> urls;

 public slots:
  void Catch(const QUrl& url) { urls << url; }

 private:
  QStringList schemes_;
};

}  // namespace win::test
