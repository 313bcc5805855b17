#include <QFileInfo>
#include <QString>

#include "platform/api/shell.h"
#include "shell_target.h"

namespace win {
namespace {

bool IsOpenVerb(std::string_view verb) {
  return verb.empty() || QString::fromUtf8(verb.data(), static_cast<qsizetype>(verb.size()))
                                 .compare(QStringLiteral("open"), Qt::CaseInsensitive) == 0;
}

bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

// The default opener of the file's type; empty when the type has none.
std::string DefaultOpener(const std::string& path) {
  TShellHost& host = ShellHost();
  const std::optional<std::string> type = host.QueryFileType(path);
  return type ? host.QueryDefaultApplication(*type) : std::string();
}

}  // namespace

int ShellExecute(HWND, std::string_view verb, std::string_view file, std::string_view,
                 std::string_view directory, int) {
  if (!IsOpenVerb(verb)) return SE_ERR_NOASSOC;
  const TShellTarget target = ResolveShellTarget(file, directory);
  // xdg-open has browser fallbacks of its own for addresses, so an address
  // without a registered scheme handler is still worth handing over.
  if (!target.isAddress) {
    if (!Exists(target.text)) return SE_ERR_FNF;
    if (DefaultOpener(target.text).empty()) return SE_ERR_NOASSOC;
  }
  return ShellHost().Open(target.text) ? kShellExecuteSucceeded : SE_ERR_ASSOCINCOMPLETE;
}

std::string FindExecutable(std::string_view file, std::string_view directory) {
  const TShellTarget target = ResolveShellTarget(file, directory);
  if (target.isAddress || !Exists(target.text)) return {};
  return DefaultOpener(target.text);
}

}  // namespace win
