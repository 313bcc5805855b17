// A message box as the program's design shows it: the button set, icon and
// Help button of a Windows message-box style, labelled in Japanese, in
// Windows' order, with Windows' answers and Escape rules.
#pragma once

#include <QMessageBox>
#include <functional>
#include <map>
#include <string_view>

namespace win {

class TMessageBoxDialog : public QMessageBox {
  Q_OBJECT

 public:
  // Texts CP932; `onHelp` runs for the Help button, which leaves the box open.
  TMessageBoxDialog(QWidget* parent, std::string_view text, std::string_view caption, unsigned type,
                    std::function<void()> onHelp);
  // IDOK, IDYES, IDNO or IDCANCEL.
  int Run();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddButtonSet(unsigned buttonSet);
  void AddAnswer(std::string_view label, int answer);
  void AddHelpButton();
  void Answer(int answer);

  std::map<QAbstractButton*, int> answers_;
  int escapeAnswer_ = 0;  // 0: Escape and the close box do nothing
  int answer_ = 0;
  std::function<void()> onHelp_;
};

}  // namespace win
