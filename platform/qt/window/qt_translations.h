// Qt's own texts (file, print and page set-up dialogs, the overwrite
// question) in Japanese, like every text of the program, whatever the
// user's locale.
#pragma once

#include <QString>

namespace win {

// Loads qtbase_ja.qm from `folder` (default: Qt's translations folder) into
// the running application, and after it the texts it leaves in English;
// false, and nothing changes, when the file is missing or unreadable.
bool InstallQtTranslations(const QString& folder = QString());

}  // namespace win
