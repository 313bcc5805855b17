// The real file dialog, driven headless: a zero timer finds the open dialog,
// types a name and accepts or cancels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/base/windows_types.h"
#include "platform/host/encoding.h"
#include "qt_modal_seam.h"
#include "support/scripted_modal_seam.h"

namespace {

using namespace win;

// The timer has to be armed before the test calls FileDialog: that call blocks in the dialog's own
// event loop, and the timer fires there, with the dialog as the active modal widget. `act` is
// copied into the timer's lambda, so a temporary may be passed.
void WhenDialogOpens(std::function<void(QFileDialog&)> act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no file dialog open";
      return;
    }
    act(*dialog);
    // FileDialog returns once the dialog closes, so one that `act` leaves open is rejected here;
    // otherwise the test would hang. The caller then gets std::nullopt.
    if (dialog->isVisible()) dialog->reject();
  });
}

// What the accept button does; QFileDialog hides accept() from outside.
void Accept(QFileDialog& dialog) { static_cast<QDialog&>(dialog).accept(); }

// Finds the combo box by the object name that Qt's widget-based dialog gives it. Without that box
// the list is empty, and the caller's comparison fails.
QStringList ShownFilters(const QFileDialog& dialog) {
  QStringList shown;
  if (const auto* types = dialog.findChild<QComboBox*>("fileTypeCombo")) {
    for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
  }
  return shown;
}

// Types into the file name field, as the user does.
void TypeName(QFileDialog& dialog, const QString& name) {
  auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
  // A failed ASSERT leaves TypeName alone; the caller's lambda still goes on to Accept.
  ASSERT_NE(field, nullptr);
  dialog.activateWindow();
  // A widget has focus only in the active window, so the hasFocus() check below must wait for the
  // activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  field->setFocus();
  ASSERT_TRUE(field->hasFocus());
  field->clear();
  // One key press per UTF-16 unit, with the character as its text and no key code: "2学期" makes
  // three. The line edit takes these as user input, which setText() would not be.
  for (const QChar c : name) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(field, &press);
  }
}

// `questions_` puts itself in force as ModalSeam() while the fixture lives. The tests run the real
// dialog on a TQtModalSeam of their own, so a question it asks is answered from the script, and
// one out of script is a failure.
class RealFileDialog : public ::testing::Test {
 protected:
  // An open request demands an existing file, a save request asks before overwriting. Filter
  // descriptions are CP932 while paths are host bytes from Folder(), and the default extension is
  // written as a pattern, "*.nks", not as a bare suffix.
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
  // Makes an empty file; its folder must exist already. The default permissions lack the execute
  // bit, which decides what the program filter shows.
  void Create(const QString& name,
              QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) {
    QFile file(folder_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.setPermissions(permissions));
  }
  // The calculator's choice: program and all-files filters, "*.exe" as the
  // default extension.
  TFileDialogRequest ProgramRequest() const {
    TFileDialogRequest request;
    request.filter = {
        {Utf8ToCp932("アプリケーション(*.exe;*.com;*.bat;*.pif)"), "*.exe;*.com;*.bat;*.pif"},
        {Utf8ToCp932("すべてのファイル(*.*)"), "*.*"}};
    request.defaultExtension = "*.exe";
    request.initialFolder = Folder() + "/";
    request.flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    return request;
  }

  QTemporaryDir folder_;
  // Questions the dialog asks go through the seam in force.
  TScriptedModalSeam questions_;
};

// "2学期" has no suffix, so the pattern "*.nks" turns it into "2学期.nks". No such file exists, hence
// no overwrite question is scripted.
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

// One scripted answer serves both accepts: the first name exists and is answered No, the second is
// new and must raise no question.
TEST_F(RealFileDialog, SaveOverAnExistingFileAsksAndStaysOpenOnNo) {
  Create("2学期.nks");
  questions_.ExpectMessageBox("2学期.nks は既に存在します。\n上書きしますか?", "名前を付けて保存",
                              MB_YESNO | MB_ICONEXCLAMATION, IDNO);
  bool stayedOpen = false;
  WhenDialogOpens([&stayedOpen](QFileDialog& dialog) {
    dialog.selectFile("2学期.nks");
    Accept(dialog);
    // Read between the two accepts, since the second one closes the dialog.
    stayedOpen = dialog.isVisible();
    dialog.selectFile("3学期.nks");
    Accept(dialog);
  });
  EXPECT_EQ(TQtModalSeam().FileDialog(LevelFileRequest(false)), Folder() + "/3学期.nks");
  EXPECT_TRUE(stayedOpen);
}

// CP932 has no é, so the path comes back equal only if it is never squeezed through that code
// page. The lambda chooses nothing: the result stems from request.fileName.
TEST_F(RealFileDialog, OpenReturnsThePreselectedFileAsHostBytes) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir("évaluations"));
  Create("évaluations/été.nks");
  TFileDialogRequest request = LevelFileRequest(true);
  request.initialFolder = Folder() + "/évaluations/";
  request.fileName = Folder() + "/évaluations/été.nks";
  WhenDialogOpens([](QFileDialog& dialog) { Accept(dialog); });
  EXPECT_EQ(TQtModalSeam().FileDialog(request), request.fileName);
}

// The name field holds the given path itself when its folder cannot be
// shown, so no part of it is lost: not even the leading "/".
TEST_F(RealFileDialog, ANameInAMissingFolderIsShownWhole) {
  for (const std::string& path : {Folder() + "/missing/calc", std::string("/nonexistent/calc")}) {
    TFileDialogRequest request = ProgramRequest();
    // Keeps the last slash: in "/nonexistent/calc" it is at index 12, and 13 characters give
    // "/nonexistent/".
    request.initialFolder = path.substr(0, path.rfind('/') + 1);
    request.fileName = path;
    QString shown;
    WhenDialogOpens([&shown](QFileDialog& dialog) {
      if (const auto* field = dialog.findChild<QLineEdit*>("fileNameEdit")) shown = field->text();
      dialog.reject();
    });
    EXPECT_EQ(TQtModalSeam().FileDialog(request), std::nullopt);
    EXPECT_EQ(shown.toStdString(), path);
  }
}

TEST_F(RealFileDialog, CancelAnswersNothing) {
  WhenDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(TQtModalSeam().FileDialog(LevelFileRequest(true)), std::nullopt);
}

// `present` lists the files to create, `typed` goes into the name field and `taken` is the
// expected file name within the folder. `name` ends up in the gtest name, so it must be unique and
// free of spaces and punctuation.
struct TTypedNameCase {
  const char* name;
  std::vector<const char*> present;
  const char* typed;
  const char* taken;
};

// The last two rows differ just in a bare "2学期" being present: with it the typed name wins,
// without it "2学期.nks" is taken.
const TTypedNameCase kTypedNameCases[] = {
    {"ANameThatExistsAsTypedIsTakenAsTyped", {"2学期"}, "2学期", "2学期"},
    {"ANameThatDoesNotGetsTheSuffix", {"2学期.nks"}, "2学期", "2学期.nks"},
    {"TheNameAsTypedWinsOverTheSuffixedOne", {"2学期", "2学期.nks"}, "2学期", "2学期"},
};

// RealFileDialog already is a ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class TypedNameOnOpen : public RealFileDialog,
                        public ::testing::WithParamInterface<TTypedNameCase> {};

TEST_P(TypedNameOnOpen, TakesTheFileThatExists) {
  for (const char* name : GetParam().present) Create(QString::fromUtf8(name));
  const QString typed = QString::fromUtf8(GetParam().typed);
  WhenDialogOpens([typed](QFileDialog& dialog) {
    TypeName(dialog, typed);
    Accept(dialog);
  });
  EXPECT_EQ(TQtModalSeam().FileDialog(LevelFileRequest(true)), Folder() + "/" + GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedNameOnOpen, ::testing::ValuesIn(kTypedNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// "xmessage" matches none of the program patterns, yet the exact path exists, so it is returned
// without ".exe" added.
TEST_F(RealFileDialog, AProgramsFullPathTypedWithoutExtensionIsTaken) {
  Create("xmessage", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString typed = folder_.filePath("xmessage");
  WhenDialogOpens([typed](QFileDialog& dialog) {
    TypeName(dialog, typed);
    Accept(dialog);
  });
  EXPECT_EQ(TQtModalSeam().FileDialog(ProgramRequest()), Folder() + "/xmessage");
}

// The names the dialog's file list shows in `folder`, once the file system
// model has read all `entries` of it.
QStringList ShownNames(QFileDialog& dialog, const QString& folder, int entries) {
  auto* proxy = qobject_cast<QSortFilterProxyModel*>(dialog.proxyModel());
  auto* files = proxy ? qobject_cast<QFileSystemModel*>(proxy->sourceModel()) : nullptr;
  // The marker strings returned here and below match no expected list, so they show up in the
  // failure text as the reason.
  if (!files) return {"no program filter"};
  const QModelIndex source = files->index(folder);
  // QFileSystemModel reads folders in the background. The source model's rows are counted, before
  // the proxy hides some, so `entries` must be the exact number in the folder; otherwise the wait
  // times out.
  if (!QTest::qWaitFor([&] { return files->rowCount(source) == entries; })) return {"unread"};
  QStringList names;
  const QModelIndex shown = proxy->mapFromSource(source);
  for (int row = 0; row < proxy->rowCount(shown); ++row) {
    names << proxy->index(row, 0, shown).data().toString();
  }
  // Sorted so that the result does not depend on the order of the rows in the dialog.
  names.sort();
  return names;
}

// Three files and one folder make the 4 entries to wait for. The program filter goes by the
// execute permission: "xmessage" has it and is shown, while "setup.exe" is hidden in spite of its
// suffix.
TEST_F(RealFileDialog, TheProgramFilterShowsFoldersAndExecutableFilesAndAllFilesShowsEvery) {
  Create("xmessage", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  Create("notes.txt");
  Create("setup.exe");
  ASSERT_TRUE(QDir(folder_.path()).mkdir("tools"));
  const QString folder = folder_.path();
  WhenDialogOpens([folder](QFileDialog& dialog) {
    EXPECT_EQ(ShownFilters(dialog),
              QStringList({"アプリケーション(*.exe;*.com;*.bat;*.pif)", "すべてのファイル(*.*)"}));
    EXPECT_EQ(ShownNames(dialog, folder, 4), QStringList({"tools", "xmessage"}));
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    // What the combo box does when the user chooses.
    types->setCurrentIndex(1);
    // setCurrentIndex() does not emit the signals reserved for a user's choice, so they are sent
    // by hand for the dialog to apply the filter.
    emit types->activated(1);
    emit types->textActivated(types->currentText());
    EXPECT_EQ(ShownNames(dialog, folder, 4),
              QStringList({"notes.txt", "setup.exe", "tools", "xmessage"}));
  });
  // The lambda neither accepts nor rejects; WhenDialogOpens closes the dialog, hence no path.
  EXPECT_EQ(TQtModalSeam().FileDialog(ProgramRequest()), std::nullopt);
}

}  // namespace
