// The level-file association written into temporary XDG folders and read
// back through xdg-mime.
#include "platform/file_association.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/shell.h"
#include "xdg_home.h"

namespace win {
namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FileAssociationTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(xdg_.IsValid()); }
  QString Data(const char* relative) const { return xdg_.DataHome() + "/" + relative; }

  test::TXdgHome xdg_;
  const std::string icon_ = std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
};

TEST_F(FileAssociationTest, LevelFilesGetTheTypeAndOpenWithTheProgram) {
  ASSERT_TRUE(RegisterFileAssociation("/opt/dazezed/dazezed", icon_));
  const QString levelFile = xdg_.Home() + "/term 1.nks";
  ASSERT_TRUE(test::WriteTextFile(levelFile, "10\r\n"));
  EXPECT_EQ(test::RunForLine("xdg-mime", {"query", "filetype", levelFile}),
            "application/x-dazezed-define");
  EXPECT_EQ(test::RunForLine("xdg-mime", {"query", "default", "application/x-dazezed-define"}),
            "dazezed.desktop");
  EXPECT_EQ(FindExecutable(levelFile.toStdString()), "dazezed.desktop");
}

TEST_F(FileAssociationTest, WritesTheTypeTheEntryAndTheIcon) {
  ASSERT_TRUE(RegisterFileAssociation("/home/先生/my tools/dazezed", icon_));
  const QByteArray package = Contents(Data("mime/packages/dazezed.xml"));
  EXPECT_TRUE(package.contains("<mime-type type=\"application/x-dazezed-define\">"));
  EXPECT_TRUE(package.contains("<comment>ノクサデータ</comment>"));
  EXPECT_TRUE(package.contains("<glob pattern=\"*.nks\"/>"));

  const QByteArray entry = Contents(Data("applications/dazezed.desktop"));
  EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
  EXPECT_TRUE(entry.contains("\nExec=\"/home/先生/my tools/dazezed\" %f\n"));
  EXPECT_TRUE(entry.contains("\nMimeType=application/x-dazezed-define;\n"));
  EXPECT_TRUE(entry.contains("\nIcon=dazezed\n"));
  EXPECT_TRUE(entry.contains("\nName="));
  EXPECT_TRUE(entry.contains("\nType=Application\n"));

  EXPECT_EQ(Contents(Data("icons/hicolor/48x48/apps/dazezed.png")).toStdString(), icon_);
}

TEST_F(FileAssociationTest, WritingAgainReplacesTheEntry) {
  ASSERT_TRUE(RegisterFileAssociation("/old/dazezed", icon_));
  ASSERT_TRUE(RegisterFileAssociation("/new/dazezed", ""));
  const QByteArray entry = Contents(Data("applications/dazezed.desktop"));
  EXPECT_TRUE(entry.contains("\nExec=/new/dazezed %f\n"));
  EXPECT_FALSE(entry.contains("/old/"));
}

TEST_F(FileAssociationTest, FailuresAreReportedOnlyByTheResult) {
  EXPECT_FALSE(RegisterFileAssociation("/opt/bad\npath", icon_));
  EXPECT_FALSE(RegisterFileAssociation("/opt/\x90\xE6\x90\xB6/dazezed", icon_));  // CP932 bytes
  EXPECT_FALSE(QFile::exists(Data("applications/dazezed.desktop")));

  // A file where the data folder should be.
  const QString blocked = xdg_.Home() + "/not-a-folder";
  ASSERT_TRUE(test::WriteTextFile(blocked, "x"));
  qputenv("XDG_DATA_HOME", blocked.toLocal8Bit());
  EXPECT_FALSE(RegisterFileAssociation("/opt/dazezed/dazezed", icon_));
}

}  // namespace
}  // namespace win
