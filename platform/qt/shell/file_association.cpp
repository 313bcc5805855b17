/*
 * Registers a file type for the current user: it writes a MIME package, a desktop entry and an
 * optional icon below the data folder, then has xdg-mime make the entry the type's default opener.
 * RegisterInstalledAssociation takes only that last step, for a launcher it does not write.
 * FileAssociationIsStale reads the written entry back and checks that its program can still be
 * run. Once the path and data folder are accepted, a registration goes on past a failed step and
 * reports the failure at the end.
 */
#include "platform/api/file_association.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "desktop_entry_exec.h"
#include "platform/host/encoding.h"
#include "platform/ports/regular_file_reader.h"

namespace win {
namespace {

constexpr char kExecKey[] = "Exec=";
constexpr int kToolWaitMs = 30000;

bool WriteFile(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  // QSaveFile replaces the old file only at commit, so a failed or short write leaves the old
  // contents in place.
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // The wait also fails when the program could not be started. After a timeout the process is
  // killed and waited for, so that QProcess is not destroyed while it still runs.
  if (!process.waitForFinished(kToolWaitMs)) {
    process.kill();
    process.waitForFinished();
    return false;
  }
  // The exit code means something only after a normal exit, so a crash is ruled out first.
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString DataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QString OwnEntryPath(const TFileAssociation& association) {
  return DataHome() + QStringLiteral("/applications/") + QString::fromUtf8(association.ownEntry);
}

QByteArray MimePackage(const TFileAssociation& a) {
  return QByteArray(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"") +
         a.mimeType + "\">\n    <comment>" + a.typeComment + "</comment>\n    <icon name=\"" +
         a.iconName + "\"/>\n    <glob pattern=\"" + a.pattern +
         "\"/>\n  </mime-type>\n</mime-info>\n";
}

// NoDisplay: the entry only opens level files, as the association does; it
// is no menu item.
QByteArray DesktopEntry(const TFileAssociation& a, const std::string& quotedProgram) {
  // The %f stays outside the quoted program, since it is a field code that the launcher replaces
  // with the file's path.
  return QByteArray("[Desktop Entry]\nType=Application\nName=") + a.programName + "\n" + kExecKey +
         QByteArray::fromStdString(quotedProgram) + " %f\nIcon=" + a.iconName +
         "\nMimeType=" + a.mimeType + ";\nTerminal=false\nNoDisplay=true\n";
}

// xdg-mime's own writer starts a new list with a blank line before the
// section; given the section, it puts the default under it. A list that
// cannot be started here is left to xdg-mime.
void StartMimeAppsList() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (config.isEmpty()) return;
  const QString list = config + QStringLiteral("/mimeapps.list");
  const QFileInfo existing(list);
  // Only a missing or empty list is started here; one with contents keeps the user's other
  // defaults untouched.
  if (!existing.exists() || (existing.isFile() && existing.size() == 0)) {
    WriteFile(list, "[Default Applications]\n");
  }
}

bool MakeDefaultOpener(const char* entryName, const char* mimeType) {
  StartMimeAppsList();
  return Run(QStringLiteral("xdg-mime"), {QStringLiteral("default"), QString::fromUtf8(entryName),
                                          QString::fromUtf8(mimeType)});
}

// A desktop entry holds a few short lines; one that is no regular file, or
// larger than any entry, counts as none.
constexpr std::size_t kDesktopEntryCap = std::size_t{64} << 10;

std::optional<std::string> ExecValue(const QString& entryPath) {
  const TFileRead entry =
      ReadRegularFile(QFile::encodeName(entryPath).toStdString(), kDesktopEntryCap, false);
  if (entry.status != TFileReadStatus::kOk) return std::nullopt;
  // The first line with the key wins, whatever section it stands in. sizeof counts the closing
  // zero, so 5 characters are cut: "Exec=/a %f" gives "/a %f".
  for (const QByteArray& line : QByteArray::fromStdString(entry.bytes).split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith(kExecKey)) return trimmed.mid(sizeof kExecKey - 1).toStdString();
  }
  return std::nullopt;
}

}  // namespace

bool RegisterFileAssociation(const TFileAssociation& association, std::string_view programPath,
                             std::string_view iconPng) {
  // A desktop entry is UTF-8 text; a path in another encoding cannot go in.
  if (!IsValidUtf8(programPath)) return false;
  const std::optional<std::string> program = QuoteExecArgument(programPath);
  const QString dataHome = DataHome();
  if (!program || dataHome.isEmpty()) return false;
  const QString mimeFolder = dataHome + QStringLiteral("/mime");
  const QString name = QString::fromUtf8(association.iconName);
  // The database is rebuilt from the packages folder, so the package must be written first; if
  // that fails, the tool is not run.
  bool ok = WriteFile(mimeFolder + QStringLiteral("/packages/") + name + QStringLiteral(".xml"),
                      MimePackage(association)) &&
            Run(QStringLiteral("update-mime-database"), {mimeFolder});
  // The write stands left of the && so that it happens even when an earlier step has failed.
  ok = WriteFile(OwnEntryPath(association), DesktopEntry(association, *program)) && ok;
  if (!iconPng.empty())
    ok = WriteFile(dataHome + QStringLiteral("/icons/hicolor/48x48/apps/") + name +
                       QStringLiteral(".png"),
                   QByteArray(iconPng.data(), static_cast<qsizetype>(iconPng.size()))) &&
         ok;
  return MakeDefaultOpener(association.ownEntry, association.mimeType) && ok;
}

bool RegisterInstalledAssociation(const TFileAssociation& association) {
  return MakeDefaultOpener(association.installedLauncher, association.mimeType);
}

bool FileAssociationIsStale(const TFileAssociation& association) {
  const std::optional<std::string> exec = ExecValue(OwnEntryPath(association));
  // No readable entry, or none with an Exec line, means nothing was registered that could be out
  // of date.
  if (!exec) return false;
  const std::optional<std::string> program = FirstExecArgument(*exec);
  if (!program) return true;
  const QFileInfo file(QString::fromStdString(*program));
  return !file.isFile() || !file.isExecutable();
}

}  // namespace win
