// The real file dialog, driven headless: a zero timer finds the open dialog,
// types a name and accepts or cancels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/encoding.h"
#include "platform/windows_types.h"
#include "qt_modal_seam.h"
#include "support/scripted_modal_seam.h"

namespace {

using namespace win;

void WhenDialogOpens(std::function<void(QFileDialog&)> act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no file dialog open";
      return;
    }
    act(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

// What the accept button does; QFileDialog hides accept() from outside.
void Accept(QFileDialog& dialog) { static_cast<QDialog&>(dialog).accept(); }

QStringList ShownFilters(const QFileDialog& dialog) {
  QStringList shown;
  if (const auto* types = dialog.findChild<QComboBox*>("fileTypeCombo")) {
    for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
  }
  return shown;
}

class RealFileDialog : public ::testing::Test {
 protected:
  TFileDialogRequest LevelFileRequest(bool forOpen) const {
    TFileDialogRequest request;
    request.forOpen = forOpen;
    request.filter = {{Utf8ToCp932("ノクサファイル(*.nks)"), "*.nks"},
                      {Utf8ToCp932("すべてのファイル(*.*)"), "*.*"}};
    request.defaultExtension = "*.nks";
    request.initialFolder = Folder() + "/";
    request.flags =
        OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | (forOpen ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    return request;
  }
  std::string Folder() const { return QFile::encodeName(folder_.path()).toStdString(); }
  void Create(const QString& name) {
    QFile file(folder_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  QTemporaryDir folder_;
  // Questions the dialog asks go through the seam in force.
  TScriptedModalSeam questions_;
};

TEST_F(RealFileDialog, SaveAppendsTheSuffixAndShowsTheProgramsFilters) {
  WhenDialogOpens([this](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString("名前を付けて保存"));
    EXPECT_EQ(dialog.directory().path(), folder_.path());
    EXPECT_EQ(ShownFilters(dialog),
              QStringList({"ノクサファイル(*.nks)", "すべてのファイル(*.*)"}));
    dialog.selectFile("2学期");
    Accept(dialog);
  });
  EXPECT_EQ(TQtModalSeam().FileDialog(LevelFileRequest(false)), Folder() + "/2学期.nks");
}

TEST_F(RealFileDialog, SaveOverAnExistingFileAsksAndStaysOpenOnNo) {
  Create("2学期.nks");
  questions_.ExpectMessageBox("2学期.nks は既に存在します。\n上書きしますか?", "名前を付けて保存",
                              MB_YESNO | MB_ICONEXCLAMATION, IDNO);
  bool stayedOpen = false;
  WhenDialogOpens([&stayedOpen](QFileDialog& dialog) {
    dialog.selectFile("2学期.nks");
    Accept(dialog);
    stayedOpen = dialog.isVisible();
    dialog.selectFile("3学期.nks");
    Accept(dialog);
  });
  EXPECT_EQ(TQtModalSeam().FileDialog(LevelFileRequest(false)), Folder() + "/3学期.nks");
  EXPECT_TRUE(stayedOpen);
}

TEST_F(RealFileDialog, OpenReturnsThePreselectedFileAsHostBytes) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir("évaluations"));
  Create("évaluations/été.nks");
  TFileDialogRequest request = LevelFileRequest(true);
  request.initialFolder = Folder() + "/évaluations/";
  request.fileName = Folder() + "/évaluations/été.nks";
  WhenDialogOpens([](QFileDialog& dialog) { Accept(dialog); });
  EXPECT_EQ(TQtModalSeam().FileDialog(request), request.fileName);
}

TEST_F(RealFileDialog, CancelAnswersNothing) {
  WhenDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(TQtModalSeam().FileDialog(LevelFileRequest(true)), std::nullopt);
}

}  // namespace
