#include "platform/file_association.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "desktop_entry_exec.h"
#include "platform/encoding.h"
#include "platform/regular_file_reader.h"

namespace win {
namespace {

constexpr char kTypeComment[] = "ノクサデータ";
constexpr char kProgramName[] = "ノクサ";
constexpr char kIconName[] = "dazezed";
constexpr char kExecKey[] = "Exec=";
constexpr int kToolWaitMs = 30000;

bool WriteFile(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(kToolWaitMs)) {
    process.kill();
    process.waitForFinished();
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString DataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QString OwnEntryPath() { return DataHome() + QStringLiteral("/applications/") + kOwnEntryName; }

QByteArray MimePackage() {
  return QByteArray(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"") +
         kLevelFileMimeType + "\">\n    <comment>" + kTypeComment +
         "</comment>\n    <icon name=\"" + kIconName +
         "\"/>\n    <glob pattern=\"*.nks\"/>\n  </mime-type>\n</mime-info>\n";
}

// NoDisplay: the entry only opens level files, as the association does; it
// is no menu item.
QByteArray DesktopEntry(const std::string& quotedProgram) {
  return QByteArray("[Desktop Entry]\nType=Application\nName=") + kProgramName + "\n" + kExecKey +
         QByteArray::fromStdString(quotedProgram) + " %f\nIcon=" + kIconName +
         "\nMimeType=" + kLevelFileMimeType + ";\nTerminal=false\nNoDisplay=true\n";
}

// xdg-mime's own writer starts a new list with a blank line before the
// section; given the section, it puts the default under it. A list that
// cannot be started here is left to xdg-mime.
void StartMimeAppsList() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (config.isEmpty()) return;
  const QString list = config + QStringLiteral("/mimeapps.list");
  const QFileInfo existing(list);
  if (!existing.exists() || (existing.isFile() && existing.size() == 0)) {
    WriteFile(list, "[Default Applications]\n");
  }
}

bool MakeDefaultOpener(const char* entryName) {
  StartMimeAppsList();
  return Run(QStringLiteral("xdg-mime"),
             {QStringLiteral("default"), entryName, kLevelFileMimeType});
}

// A desktop entry holds a few short lines; one that is no regular file, or
// larger than any entry, counts as none.
constexpr std::size_t kDesktopEntryCap = std::size_t{64} << 10;

std::optional<std::string> ExecValue(const QString& entryPath) {
  const TFileRead entry =
      ReadRegularFile(QFile::encodeName(entryPath).toStdString(), kDesktopEntryCap, false);
  if (entry.status != TFileReadStatus::kOk) return std::nullopt;
  for (const QByteArray& line : QByteArray::fromStdString(entry.bytes).split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith(kExecKey)) return trimmed.mid(sizeof kExecKey - 1).toStdString();
  }
  return std::nullopt;
}

}  // namespace

bool RegisterFileAssociation(std::string_view programPath, std::string_view iconPng) {
  // A desktop entry is UTF-8 text; a path in another encoding cannot go in.
  if (!IsValidUtf8(programPath)) return false;
  const std::optional<std::string> program = QuoteExecArgument(programPath);
  const QString dataHome = DataHome();
  if (!program || dataHome.isEmpty()) return false;
  const QString mimeFolder = dataHome + QStringLiteral("/mime");
  bool ok = WriteFile(mimeFolder + QStringLiteral("/packages/dazezed.xml"), MimePackage()) &&
            Run(QStringLiteral("update-mime-database"), {mimeFolder});
  ok = WriteFile(OwnEntryPath(), DesktopEntry(*program)) && ok;
  if (!iconPng.empty())
    ok = WriteFile(dataHome + QStringLiteral("/icons/hicolor/48x48/apps/dazezed.png"),
                   QByteArray(iconPng.data(), static_cast<qsizetype>(iconPng.size()))) &&
         ok;
  return MakeDefaultOpener(kOwnEntryName) && ok;
}

bool RegisterInstalledAssociation() { return MakeDefaultOpener(kInstalledLauncherName); }

bool FileAssociationIsStale() {
  const std::optional<std::string> exec = ExecValue(OwnEntryPath());
  if (!exec) return false;
  const std::optional<std::string> program = FirstExecArgument(*exec);
  if (!program) return true;
  const QFileInfo file(QString::fromStdString(*program));
  return !file.isFile() || !file.isExecutable();
}

}  // namespace win
