// Holds a line edit's text to a number of CP932 bytes without splitting a
// character: what an edit or paste would put past the limit is cut from the
// inserted text, just before the cursor, one whole character at a time.
#pragma once

#include <QValidator>

namespace win {

class TCp932LimitValidator : public QValidator {
  Q_OBJECT

 public:
  explicit TCp932LimitValidator(QObject* parent) : QValidator(parent) {}

  // 0: no limit.
  void SetMaxBytes(int maxBytes) { maxBytes_ = maxBytes; }
  int MaxBytes() const { return maxBytes_; }
  // While set, text passes as it is (the program's own text is not limited).
  void SetBypass(bool bypass) { bypass_ = bypass; }

  State validate(QString& input, int& pos) const override;

 private:
  int maxBytes_ = 0;
  bool bypass_ = false;
};

// CP932 bytes of a text, with '?' for what CP932 cannot hold.
int Cp932Length(const QString& text);

}  // namespace win
