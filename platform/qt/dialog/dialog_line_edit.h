// A dialog's one-line edit: it tells its control object about every
// character it has taken, typed or committed by an input method.
#pragma once

#include <QLineEdit>
#include <functional>

namespace win {

class TDialogLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  // Called with the text of each key or input-method commit the edit took.
  std::function<void(const QString& text)> onTyped;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
};

}  // namespace win
