// The style sheets a help page links. Qt's HTML reader loads a linked style
// sheet only when the link also says type="text/css", so the help browser
// reads them itself and gives them to the document before the page.
#pragma once

#include <QString>
#include <QUrl>

namespace win {

// The text of every local style sheet the page links, in link order.
QString LinkedStyleSheets(const QString& html, const QUrl& page);

}  // namespace win
