/*
 * Answers shell questions by running the xdg tools. The two queries wait for xdg-mime and read its
 * output, so they block the caller. Opening and starting are detached: they return at once, and
 * their result tells only whether the process started, not how it fared.
 */
#include "xdg_shell_host.h"

#include <QProcess>
#include <QStringList>

namespace win {
namespace {

constexpr int kQueryWaitMs = 10000;

QStringList ToQt(const std::vector<std::string>& words) {
  QStringList list;
  for (const std::string& word : words) list << QString::fromStdString(word);
  return list;
}

// The first line of what `xdg-mime query ...` prints; nullopt when it fails.
std::optional<std::string> XdgMimeQuery(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral("xdg-mime"), QStringList{QStringLiteral("query")} + arguments);
  // A failed start, a timeout, a crash and a non-zero exit code all count as no answer. The kill
  // matters only for the timeout, where the tool is still running; the wait then lets it end
  // before the QProcess is destroyed.
  if (!process.waitForFinished(kQueryWaitMs) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    process.kill();
    process.waitForFinished();
    return std::nullopt;
  }
  const QByteArray output = process.readAllStandardOutput();
  return output.left(output.indexOf('\n')).trimmed().toStdString();
}

}  // namespace

std::optional<std::string> TXdgShellHost::QueryFileType(const std::string& path) {
  std::optional<std::string> type =
      XdgMimeQuery({QStringLiteral("filetype"), QString::fromStdString(path)});
  // Some back ends append parameters ("text/plain; charset=utf-8").
  if (type) type = type->substr(0, type->find(';'));
  // The tool can succeed and still print nothing; an empty type is turned into no type, so that a
  // caller holding a value has a usable one.
  if (type && type->empty()) return std::nullopt;
  return type;
}

// A failed query and a type without an opener both give the empty string.
std::string TXdgShellHost::QueryDefaultApplication(const std::string& mimeType) {
  return XdgMimeQuery({QStringLiteral("default"), QString::fromStdString(mimeType)})
      .value_or(std::string());
}

bool TXdgShellHost::Open(const std::string& pathOrAddress) {
  return QProcess::startDetached(QStringLiteral("xdg-open"),
                                 {QString::fromStdString(pathOrAddress)});
}

// The arguments go over as a list, so spaces and quotes in them need no escaping. An empty
// workingFolder lets the program inherit the current folder.
bool TXdgShellHost::StartProgram(const std::string& program,
                                 const std::vector<std::string>& arguments,
                                 const std::string& workingFolder) {
  return QProcess::startDetached(QString::fromStdString(program), ToQt(arguments),
                                 QString::fromStdString(workingFolder));
}

}  // namespace win
