// How a help folder names its pages, and the page shown for a topic it lacks.
#pragma once

#include <QString>
#include <string>

namespace win {

inline constexpr char kContentsPage[] = "index.html";

QString ContextPageName(unsigned long context);
// The help path (host bytes) as a clean folder path.
QString HelpFolder(const std::string& helpPath);
// The page's text, decoded as its meta charset says (UTF-8 when it says
// nothing); empty when it cannot be read.
QString ReadPageHtml(const QString& path);
// "このトピックはありません。" with a link to the contents.
QString MissingTopicHtml();

}  // namespace win
