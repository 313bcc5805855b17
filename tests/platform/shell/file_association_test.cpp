// The level-file association written into temporary XDG folders and read
// back through xdg-mime.
#include "platform/api/file_association.h"
#include "app/level_file_association.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "non_regular_files.h"
#include "platform/api/shell.h"
#include "xdg_home.h"

namespace win {
namespace {

// A file that cannot be opened reads as empty, so a check that some text is absent also passes on
// a missing file. Such a check needs a positive one on the same contents beside it.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The .desktop files under the user's and the system's data folders that a
// menu shows, by file name: those without NoDisplay=true.
QStringList VisibleEntries(const QStringList& dataFolders) {
  QStringList visible;
  for (const QString& folder : dataFolders) {
    // Looks at the top level of each applications folder only; a folder that does not exist adds
    // nothing. A name present in both data folders would be listed twice.
    QDirIterator it(folder + "/applications", {"*.desktop"}, QDir::Files);
    while (it.hasNext()) {
      const QString path = it.next();
      // The line must match whole, with a line feed on either side.
      if (!Contents(path).contains("\nNoDisplay=true\n")) visible << QFileInfo(path).fileName();
    }
  }
  return visible;
}

class FileAssociationTest : public testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test writes an association
  // without valid temporary folders.
  void SetUp() override { ASSERT_TRUE(xdg_.IsValid()); }
  QString Data(const char* relative) const { return xdg_.DataHome() + "/" + relative; }
  // A program file under the test's home. xdg-mime passes over a default
  // opener whose program is missing, or whose path holds a space, so a
  // program it is asked about must exist at a path without one.
  QString Program(const QString& relative, bool executable = true) const {
    // The relative path brings its own leading slash, since it is appended to the home folder as
    // it stands.
    const QString path = xdg_.Home() + relative;
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    EXPECT_TRUE(test::WriteTextFile(path, "#!/bin/sh\n"));
    if (executable) {
      // Sets the owner's execute bit, which the file lacks when it is written as plain text.
      // Passing executable as false leaves it out, which is how the stale cases get a program that
      // is there but cannot run.
      QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return path;
  }

  test::TXdgHome xdg_;
  // The length is given because the bytes hold NULs: built from the literal alone, the string
  // would end after the first 8 of its 16 bytes.
  const std::string icon_ = std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
};

TEST_F(FileAssociationTest, LevelFilesGetTheTypeAndOpenWithTheProgram) {
  ASSERT_TRUE(RegisterFileAssociation(kLevelFileAssociation,
                                      Program("/tools/dazezed").toStdString(), icon_));
  // The space in the level file's name is deliberate; the restriction on spaces concerns the
  // program's path only.
  const QString levelFile = xdg_.Home() + "/term 1.nks";
  ASSERT_TRUE(test::WriteTextFile(levelFile, "10\r\n"));
  EXPECT_EQ(test::RunForLine("xdg-mime", {"query", "filetype", levelFile}),
            "application/x-dazezed-define");
  EXPECT_EQ(test::RunForLine("xdg-mime", {"query", "default", "application/x-dazezed-define"}),
            kLevelFileAssociation.ownEntry);
  // The program's own lookup has to agree with what xdg-mime answered just above.
  EXPECT_EQ(FindExecutable(levelFile.toStdString()), kLevelFileAssociation.ownEntry);
}

TEST_F(FileAssociationTest, WritesTheTypeTheEntryAndTheIcon) {
  // This program need not exist, as xdg-mime is not asked here. Its path holds a space and
  // non-ASCII characters, so the Exec line below must quote it and keep it in UTF-8.
  ASSERT_TRUE(RegisterFileAssociation(kLevelFileAssociation, "/home/先生/my tools/dazezed", icon_));
  const QByteArray package = Contents(Data("mime/packages/dazezed.xml"));
  EXPECT_TRUE(package.contains("<mime-type type=\"application/x-dazezed-define\">"));
  EXPECT_TRUE(package.contains("<comment>ノクサデータ</comment>"));
  EXPECT_TRUE(package.contains("<glob pattern=\"*.nks\"/>"));

  const QByteArray entry = Contents(Data("applications/dazezed-uninstalled.desktop"));
  EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
  // The line feeds at both ends make each of these checks match a whole line, so a longer key or
  // value does not pass for the expected one.
  EXPECT_TRUE(entry.contains("\nExec=\"/home/先生/my tools/dazezed\" %f\n"));
  EXPECT_TRUE(entry.contains("\nMimeType=application/x-dazezed-define;\n"));
  EXPECT_TRUE(entry.contains("\nIcon=dazezed\n"));
  EXPECT_TRUE(entry.contains("\nName="));
  EXPECT_TRUE(entry.contains("\nType=Application\n"));

  // The conversion keeps NUL bytes, so all 16 bytes of the icon are compared.
  EXPECT_EQ(Contents(Data("icons/hicolor/48x48/apps/dazezed.png")).toStdString(), icon_);
}

TEST_F(FileAssociationTest, WritingAgainReplacesTheEntry) {
  ASSERT_TRUE(RegisterFileAssociation(kLevelFileAssociation, "/old/dazezed", icon_));
  // An empty icon does not make the registration fail. The entry's file name is the same for both
  // calls, so the second must overwrite the first and not add to it.
  ASSERT_TRUE(RegisterFileAssociation(kLevelFileAssociation, "/new/dazezed", ""));
  const QByteArray entry = Contents(Data("applications/dazezed-uninstalled.desktop"));
  // A path without special characters stands unquoted, unlike the one with a space.
  EXPECT_TRUE(entry.contains("\nExec=/new/dazezed %f\n"));
  EXPECT_FALSE(entry.contains("/old/"));
}

TEST_F(FileAssociationTest, FailuresAreReportedOnlyByTheResult) {
  // A line feed in the path would split the Exec line and put the rest of the path on a line of
  // its own in the entry.
  EXPECT_FALSE(RegisterFileAssociation(kLevelFileAssociation, "/opt/bad\npath", icon_));
  // 0x90 is a UTF-8 continuation byte and cannot start a character, so this path is not valid
  // UTF-8 and cannot be written into an entry as text.
  EXPECT_FALSE(RegisterFileAssociation(kLevelFileAssociation, "/opt/\x90\xE6\x90\xB6/dazezed",
                                       icon_));  // CP932 bytes
  // Checked after both refusals: a rejected path must not leave an entry behind.
  EXPECT_FALSE(QFile::exists(Data("applications/dazezed-uninstalled.desktop")));

  // A file where the data folder should be.
  const QString blocked = xdg_.Home() + "/not-a-folder";
  ASSERT_TRUE(test::WriteTextFile(blocked, "x"));
  qputenv("XDG_DATA_HOME", blocked.toLocal8Bit());
  // The program path itself is acceptable here, so the failure can only come from the data folder:
  // no folder can be created beneath a regular file.
  EXPECT_FALSE(RegisterFileAssociation(kLevelFileAssociation, "/opt/dazezed/dazezed", icon_));
}

// A package's launcher for the MIME type in a system data folder of the
// test's own, listed in the folder's opener cache as installing it does.
class InstalledLauncherTest : public FileAssociationTest {
 protected:
  void SetUp() override {
    FileAssociationTest::SetUp();
    ASSERT_TRUE(system_.isValid());
    // From here on the test's own folder plays the system data folder, so launchers installed on
    // the machine do not take part.
    xdg_.UseDataDirs(system_.path());
    ASSERT_TRUE(QDir().mkpath(system_.filePath("applications")));
    // The launcher names a program that exists, is executable and has no space in its path, as
    // xdg-mime would otherwise pass over it.
    ASSERT_TRUE(test::WriteTextFile(system_.filePath("applications/dazezed.desktop"),
                                    "[Desktop Entry]\nType=Application\nName=DAZEZED\nExec=" +
                                        QFile::encodeName(Program("/installed/dazezed")) +
                                        " %f\nMimeType=application/x-dazezed-define;\n"));
    ASSERT_TRUE(
        test::WriteTextFile(system_.filePath("applications/mimeinfo.cache"),
                            "[MIME Cache]\napplication/x-dazezed-define=dazezed.desktop;\n"));
  }
  QStringList DataFolders() const { return {xdg_.DataHome(), system_.path()}; }

  QTemporaryDir system_;
};

TEST_F(InstalledLauncherTest, InstalledProgramMakesTheLauncherTheOpenerAndWritesNoEntry) {
  // States the starting point, so that the same check at the end shows that registering changed
  // nothing in the menu.
  ASSERT_EQ(VisibleEntries(DataFolders()), QStringList{"dazezed.desktop"});
  ASSERT_TRUE(RegisterInstalledAssociation(kLevelFileAssociation));
  EXPECT_EQ(test::RunForLine("xdg-mime", {"query", "default", "application/x-dazezed-define"}),
            "dazezed.desktop");
  // The user's applications folder must not even be created. The choice of opener goes into
  // mimeapps.list in the configuration folder instead.
  EXPECT_FALSE(QFileInfo::exists(Data("applications")));
  EXPECT_EQ(VisibleEntries(DataFolders()), QStringList{"dazezed.desktop"});
}

// A first run's list starts with its section, without a blank line before
// it; a list the user has keeps what it holds.
TEST_F(InstalledLauncherTest, TheFirstDefaultStartsTheListWithItsSection) {
  const QString list = xdg_.ConfigHome() + "/mimeapps.list";
  ASSERT_TRUE(RegisterInstalledAssociation(kLevelFileAssociation));
  EXPECT_EQ(Contents(list).toStdString(),
            "[Default Applications]\napplication/x-dazezed-define=dazezed.desktop\n");

  // Replaces the list from the first call, so the default is gone again and the second call has to
  // add it to a list that has another section only.
  ASSERT_TRUE(test::WriteTextFile(list, "[Added Associations]\ntext/plain=editor.desktop\n"));
  ASSERT_TRUE(RegisterInstalledAssociation(kLevelFileAssociation));
  const QByteArray kept = Contents(list);
  // The user's lines must still stand first and unchanged, with the new default somewhere after
  // them.
  EXPECT_TRUE(kept.startsWith("[Added Associations]\ntext/plain=editor.desktop\n"))
      << kept.toStdString();
  EXPECT_TRUE(kept.contains("\napplication/x-dazezed-define=dazezed.desktop\n"));
}

TEST_F(InstalledLauncherTest, ProgramFromItsFolderOpensLevelFilesButNeverShadowsTheLauncher) {
  ASSERT_TRUE(RegisterFileAssociation(kLevelFileAssociation,
                                      Program("/tools/dazezed").toStdString(), icon_));
  // An entry in the user's data folder hides a system entry of the same file name, so the
  // program's own entry has to go by another name than the launcher's.
  EXPECT_FALSE(QFileInfo::exists(Data("applications/dazezed.desktop")));
  EXPECT_TRUE(QFileInfo::exists(Data("applications/dazezed-uninstalled.desktop")));
  // The own entry exists, as just checked, yet is not listed here, so it must carry
  // NoDisplay=true. The menu then shows the program once.
  EXPECT_EQ(VisibleEntries(DataFolders()), QStringList{"dazezed.desktop"});
  // Being hidden from the menu does not stop the own entry from being the default opener, ahead of
  // the installed launcher.
  EXPECT_EQ(test::RunForLine("xdg-mime", {"query", "default", "application/x-dazezed-define"}),
            kLevelFileAssociation.ownEntry);
}

struct TStaleCase {
  const char* name;
  const char* program;  // relative to the test's home; null: no entry written
  bool executable;
  bool stale;
};

// GoogleTest finds this by argument type and prints the case's name in messages instead of the
// struct's raw bytes.
void PrintTo(const TStaleCase& c, std::ostream* out) { *out << c.name; }

// The base is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class StaleEntryTest : public FileAssociationTest,
                       public testing::WithParamInterface<TStaleCase> {};

TEST_P(StaleEntryTest, IsStaleExactlyWhenItsProgramIsGone) {
  const TStaleCase& c = GetParam();
  // The file always stands at this one path, whatever the entry names. ProgramMoved is stale
  // because its entry names a path where nothing was put; NoEntry is not, since without an entry
  // nothing can be out of date.
  Program("/program folder/dazezed", c.executable);
  if (c.program) {
    // The folder's name holds a space, so the check must find the program from the quoted form in
    // the entry. That is possible here because xdg-mime is not asked.
    ASSERT_TRUE(RegisterFileAssociation(kLevelFileAssociation,
                                        (xdg_.Home() + c.program).toStdString(), ""));
  }
  EXPECT_EQ(FileAssociationIsStale(kLevelFileAssociation), c.stale);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, StaleEntryTest,
    testing::Values(TStaleCase{"NoEntry", nullptr, true, false},
                    TStaleCase{"ProgramInPlace", "/program folder/dazezed", true, false},
                    TStaleCase{"ProgramMoved", "/moved folder/dazezed", true, true},
                    TStaleCase{"ProgramNoLongerExecutable", "/program folder/dazezed", false,
                               true}),
    [](const testing::TestParamInfo<TStaleCase>& info) { return std::string(info.param.name); });

// The entry is read at every start: one that is a FIFO used to hold the
// start until someone wrote to it. Whatever stands there is no entry.
TEST_F(FileAssociationTest, AnEntryThatIsNoRegularFileIsNone) {
  const QString folder = xdg_.DataHome() + "/applications";
  ASSERT_TRUE(QDir().mkpath(folder));
  const std::string entry = (folder + "/dazezed-uninstalled.desktop").toStdString();
  for (const char* kind : {"fifo", "folder", "device", "socket"}) {
    SCOPED_TRACE(kind);
    // Stays at -1 for the kinds that need no descriptor; a socket's is held open during the check
    // and closed after it.
    int socketFd = -1;
    ASSERT_TRUE(MakeNonRegularFile(kind, entry, socketFd));
    // A failed expectation in the child is not recorded in this process, so the child's result is
    // checked through its code. The separate process also limits the harm of a read that hangs.
    const int code = RunChecksInChildWithin(
        10, [] { EXPECT_FALSE(FileAssociationIsStale(kLevelFileAssociation)); });
    EXPECT_EQ(code, 0) << "(a negative code is the signal that ended the child)";
    if (socketFd >= 0) close(socketFd);
    // Clears the path for the next kind, which is made at the same place. This call removes an
    // empty folder as well as a file.
    std::filesystem::remove(entry);
  }
}

}  // namespace
}  // namespace win
