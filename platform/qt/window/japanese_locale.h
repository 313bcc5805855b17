// Qt's dialogs format sizes and dates in Japanese, like every text of the
// program, whatever the user's locale.
#pragma once

namespace win {

// Makes Japanese Qt's default locale and, when called before the first use
// of Qt's system locale (before the application object), its system locale
// too: Qt reads that one from the environment once, so it is read with
// LC_ALL=ja_JP.UTF-8, and the environment is then put back as it was, for
// the C library and the programs started from the program.
void UseJapaneseLocale();

}  // namespace win
