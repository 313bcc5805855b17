// How the program's file-dialog requests map onto Qt's file dialog.
#include "file_dialog_setup.h"

#include <gtest/gtest.h>

#include "platform/host/encoding.h"
#include "support/case_names.h"

namespace {

using case_names::PrintTo;

using namespace win;

// The description is written in UTF-8 and converted to CP932 for the call, while qtFilter is the
// expected Qt string.
struct TFilterCase {
  const char* name;
  const char* description;
  const char* patterns;
  const char* qtFilter;
};

class NameFilterMapping : public ::testing::TestWithParam<TFilterCase> {};

TEST_P(NameFilterMapping, KeepsTheDescriptionAndFiltersByThePatterns) {
  const TFilterCase& c = GetParam();
  // The patterns go in a pair of parentheses of their own after the description, even if that
  // already ends in one, with spaces instead of semicolons: "*.txt;*.csv" becomes "(*.txt *.csv)".
  EXPECT_EQ(NameFilter(Utf8ToCp932(c.description), c.patterns), QString(c.qtFilter));
}

// "*.*" turns into "*", since in Qt it would match only names with a dot. A list made up of
// program patterns also becomes "*", but a single "*.txt" among them keeps the list as it is.
INSTANTIATE_TEST_SUITE_P(
    Filters, NameFilterMapping,
    ::testing::Values(TFilterCase{"LevelFiles", "ノクサファイル(*.nks)", "*.nks",
                                  "ノクサファイル(*.nks) (*.nks)"},
                      TFilterCase{"AllFilesMatchNamesWithoutDot", "すべてのファイル(*.*)", "*.*",
                                  "すべてのファイル(*.*) (*)"},
                      TFilterCase{"SeveralPatterns", "表(*.txt;*.csv)", "*.txt;*.csv",
                                  "表(*.txt;*.csv) (*.txt *.csv)"},
                      TFilterCase{"ProgramsHaveNoExtensionOnLinux",
                                  "アプリケーション(*.exe;*.com;*.bat;*.pif)",
                                  "*.exe;*.com;*.bat;*.pif",
                                  "アプリケーション(*.exe;*.com;*.bat;*.pif) (*)"},
                      TFilterCase{"AProgramPatternAmongOthersStaysAPattern", "混在(*.exe;*.txt)",
                                  "*.exe;*.txt", "混在(*.exe;*.txt) (*.exe *.txt)"}),
    case_names::ByName());

TEST(DefaultExtension, BecomesTheSuffixWithoutWildcardOrDot) {
  const std::pair<const char*, const char*> cases[] = {{"*.nks", "nks"},
                                                       {".nks", "nks"},
                                                       {"nks", "nks"},
                                                       {"", ""},
                                                       {"*.*", ""},
                                                       // Linux programs have no extension.
                                                       {"*.exe", ""},
                                                       {".COM", ""},
                                                       {"bat", ""}};
  // The wildcard and dot are stripped first, so "*.nks", ".nks" and "nks" all give "nks". Program
  // extensions give an empty suffix whatever their case, as ".COM" shows.
  for (const auto& [extension, suffix] : cases) {
    EXPECT_EQ(SuffixOf(extension), QString(suffix)) << extension;
  }
}

// The filter texts are CP932, as the program passes them. The title is left unset so that tests
// can check the standard one.
TFileDialogRequest LevelFileRequest(bool forOpen) {
  TFileDialogRequest request;
  request.forOpen = forOpen;
  request.filter = {{Utf8ToCp932("ノクサファイル(*.nks)"), "*.nks"},
                    {Utf8ToCp932("すべてのファイル(*.*)"), "*.*"}};
  request.defaultExtension = "*.nks";
  return request;
}

TEST(FileDialogSetup, MapsALevelFileSaveRequest) {
  TFileDialogRequest request = LevelFileRequest(false);
  // Host bytes that CP932 cannot hold must come through untouched.
  request.initialFolder = "/home/t/évaluations/";
  request.fileName = "/home/t/évaluations/2学期.nks";
  // The request mixes encodings: filter descriptions are CP932, but folder and file name are UTF-8
  // host paths. Decoding the paths as CP932 would garble the é.
  const TFileDialogSetup setup = SetUpFileDialog(request);
  EXPECT_EQ(setup.acceptMode, QFileDialog::AcceptSave);
  EXPECT_EQ(setup.title, QString("名前を付けて保存"));
  // The filters keep the order of the request.
  EXPECT_EQ(setup.nameFilters,
            QStringList({"ノクサファイル(*.nks) (*.nks)", "すべてのファイル(*.*) (*)"}));
  EXPECT_EQ(setup.defaultSuffix, QString("nks"));
  EXPECT_EQ(setup.directory, QString("/home/t/évaluations/"));
  EXPECT_EQ(setup.selectedFile, QString("/home/t/évaluations/2学期.nks"));
}

TEST(FileDialogSetup, MarksTheProgramFilterToShowExecutableFilesOnly) {
  TFileDialogRequest request;
  request.filter = {
      {Utf8ToCp932("アプリケーション(*.exe;*.com;*.bat;*.pif)"), "*.exe;*.com;*.bat;*.pif"},
      {Utf8ToCp932("すべてのファイル(*.*)"), "*.*"}};
  request.defaultExtension = "*.exe";
  const TFileDialogSetup setup = SetUpFileDialog(request);
  // Both filters of this request end in "(*)", yet only the first is marked, so the mark depends
  // on the requested patterns and not on the converted ones. The list holds the full converted
  // string, the same form that the name filters use.
  EXPECT_EQ(setup.programFilters, QStringList({"アプリケーション(*.exe;*.com;*.bat;*.pif) (*)"}));
  EXPECT_EQ(setup.defaultSuffix, QString());
  // A request without program patterns marks nothing, although it too has a filter for all files.
  EXPECT_TRUE(SetUpFileDialog(LevelFileRequest(true)).programFilters.isEmpty());
}

TEST(FileDialogSetup, UsesTheProgramsTitleOrTheOpenDialogsOwn) {
  TFileDialogRequest request = LevelFileRequest(true);
  EXPECT_EQ(SetUpFileDialog(request).acceptMode, QFileDialog::AcceptOpen);
  // No title was set, so the dialog gets the standard one for opening; the title set next replaces
  // it.
  EXPECT_EQ(SetUpFileDialog(request).title, QString("開く"));
  request.title = Utf8ToCp932("電卓の設定");
  EXPECT_EQ(SetUpFileDialog(request).title, QString("電卓の設定"));
}

}  // namespace
