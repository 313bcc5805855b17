// The few texts of Qt's file, print and page set-up dialogs that Qt's own
// Japanese translation leaves in English.
#pragma once

#include <QTranslator>

namespace win {

// Answers only the texts of its table; every other text falls through to
// the translators installed before it.
class TQtTextGaps : public QTranslator {
 public:
  using QTranslator::QTranslator;

  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
};

}  // namespace win
