// How a help folder names its pages, and the page shown for a topic it lacks.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

namespace win {

inline constexpr char kContentsPage[] = "index.html";

QString ContextPageName(unsigned long context);
// The help path (host bytes) as a clean folder path.
QString HelpFolder(const std::string& helpPath);
// A file of the help folder (a page, a style sheet, a picture): only a
// regular file, opened without blocking, no larger than win::kHelpFileCap.
std::optional<QByteArray> ReadHelpFile(const QString& path);
// The page's text, decoded as its meta charset says (UTF-8 when it says
// nothing); empty when it cannot be read.
QString ReadPageHtml(const QString& path);
QString PageHtml(const QByteArray& bytes);
// "このトピックはありません。" with a link to the contents.
QString MissingTopicHtml();

}  // namespace win
