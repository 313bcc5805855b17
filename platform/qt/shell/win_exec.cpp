#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/api/shell.h"

namespace win {
namespace {

// The program file a command line's first word names: a path when it holds
// a '/', else a name looked up on PATH. Empty when there is no such file.
QString FindProgram(const QString& word) {
  if (!word.contains(QLatin1Char('/'))) return QStandardPaths::findExecutable(word);
  const QFileInfo file(word);
  return file.isFile() ? file.absoluteFilePath() : QString();
}

}  // namespace

int WinExec(std::string_view commandLine, int) {
  const QStringList words = QProcess::splitCommand(
      QString::fromUtf8(commandLine.data(), static_cast<qsizetype>(commandLine.size())));
  if (words.isEmpty()) return ERROR_FILE_NOT_FOUND;
  const QString program = FindProgram(words.front());
  if (program.isEmpty()) return ERROR_FILE_NOT_FOUND;
  if (!QFileInfo(program).isExecutable()) return ERROR_BAD_FORMAT;
  std::vector<std::string> arguments;
  for (qsizetype i = 1; i < words.size(); ++i) arguments.push_back(words[i].toStdString());
  return ShellHost().StartProgram(program.toStdString(), arguments, std::string())
             ? kWinExecSucceeded
             : ERROR_BAD_FORMAT;
}

}  // namespace win
