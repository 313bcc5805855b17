/*
 * Looks up a text by its context and English wording in a small fixed table and returns the
 * Japanese one.
 */
#include "qt_text_gaps.h"

#include <string_view>

namespace win {
namespace {

// The first two members are views so that they compare by content with Qt's C strings; the third
// goes straight to fromUtf8 as a null-terminated string.
struct TGap {
  std::string_view context;
  std::string_view english;
  const char* japanese;
};

// Contexts and texts as Qt 6's dialogs ask for them.
constexpr TGap kGaps[] = {
    {"QAbstractFileIconProvider", "Folder", "フォルダ"},
    {"QAbstractFileIconProvider", "Drive", "ドライブ"},
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "しない"},
    {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
     "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "印刷するページや範囲をカンマで区切って指定します。範囲は二つの数をハイフンでつなぎます。"
     "例: 3,5-7,9 はページ 3、5、6、7、9 を印刷します。"},
    {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "いくつかのオプションが競合しています。修正して下さい。"},
};

}  // namespace

// The disambiguation and the plural count are ignored, so an entry answers for every variant of
// its text.
QString TQtTextGaps::translate(const char* context, const char* sourceText, const char*,
                               int) const {
  if (!context || !sourceText) return {};
  for (const TGap& gap : kGaps) {
    // Both must match exactly: "Off" is translated in QPrintSettingsOutput but not in another
    // context.
    if (gap.context == context && gap.english == sourceText) return QString::fromUtf8(gap.japanese);
  }
  // A null string, unlike a translated one, makes Qt ask the next translator.
  return {};
}

}  // namespace win
