// Where the program writes at start and at the end, installed (with the
// install step's marker beside it) or run where it lies; and the mending of
// a level-file association whose program has gone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>
#include <fstream>

#include "app/level_file_association.h"
#include "app/program_files.h"
#include "main_window_fixture.h"
#include "platform/api/file_association.h"

namespace {

QString Env(const char* name) { return qEnvironmentVariable(name); }

// A file that can't be opened gives empty bytes, so a missing file fails the caller's contains
// check.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files are listed too, and sorting by name lets two listings be compared directly.
QStringList Files(const std::string& folder) {
  return QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST_F(MainWindow, InstalledFirstRunWritesNothingBesideItselfAndNoDesktopEntry) {
  // The temporary stream creates an empty file and closes it at the end of the statement, so the
  // marker is there before Start.
  std::ofstream(Folder() + kInstalledMarkerName);
  std::ofstream(Folder() + "dazezed.html") << "page";
  // Taken after both files are made and before Start, so the comparison at the end catches a file
  // added or removed by the run.
  const QStringList shipped = Files(Folder());
  QTimer answer;
  AnswerUserNameDialog(answer, QStringLiteral("田中"));
  Start();
  window->data->transferState = 0;
  End();

  EXPECT_EQ(Files(Folder()), shipped);
  EXPECT_TRUE(ReadWholeFile((Env("XDG_CONFIG_HOME") + "/dazezed/dazezed.INI").toStdString()));
  EXPECT_FALSE(QDir(Env("XDG_DATA_HOME") + "/applications").exists());
  EXPECT_TRUE(Contents(Env("XDG_CONFIG_HOME") + "/mimeapps.list")
                  .contains("application/x-dazezed-define=dazezed.desktop"));
}

TEST_F(MainWindow, NormalStartWritesAgainAnEntryWhoseProgramIsGone) {
  ASSERT_TRUE(win::RegisterFileAssociation(kLevelFileAssociation, "/no/such/folder/dazezed", ""));
  // Confirms the starting condition: the registered program doesn't exist, so there is something
  // to mend.
  ASSERT_TRUE(win::FileAssociationIsStale(kLevelFileAssociation));
  WriteNormalSettings();
  // Nothing was put on the clipboard, so the start reports it as empty.
  seam.ExpectMessageBox("　クリップボードが空です。", "読込みミス", win::MB_ICONEXCLAMATION,
                        win::IDOK);
  Start();
  End();
  const QByteArray entry =
      Contents(Env("XDG_DATA_HOME") + "/applications/" + kLevelFileAssociation.ownEntry);
  // The line breaks on both sides pin the whole Exec line; %f is the desktop entry code for a
  // single file.
  EXPECT_TRUE(entry.contains("\nExec=" + QByteArray::fromStdString(Folder()) + "dazezed %f\n"))
      << entry.toStdString();
}

}  // namespace
