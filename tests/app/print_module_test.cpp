// The printing module is loaded when printing first needs it: a start that
// shows the graph and ends maps neither the module nor Qt's print support
// and writes the settings file's paper lines back as it read them; a missing
// paper line asks the default printer, and so loads the module, only then;
// the first print loads it; without it a print says the general print error.
// Each test loads a copy of the module in its own program folder, so what
// one test loaded says nothing about the next.
#include <dlfcn.h>

#include <QFile>
#include <QKeyEvent>
#include <fstream>
#include <sstream>

#include "case_names.h"
#include "main_window_fixture.h"
#include "platform/api/printer.h"
#include "platform/qt/printer/printing_module_loader.h"
#include "resources/command_ids.h"

namespace {

using case_names::PrintTo;

constexpr const char* kTitle = "ノクサ for Win32 Version 3.11a";
const TScriptedModalSeam::TFilter kPdfFilter = {{"PDF ファイル(*.pdf)", "*.pdf"}};

bool IsLoaded(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (handle) dlclose(handle);  // NOLOAD took a reference of its own
  return handle != nullptr;
}

bool MapsPrintSupport() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find("libQt6PrintSupport") != std::string::npos;
}

// The settings file's text up to and including line `lines`.
std::string FirstLines(const std::string& text, int lines) {
  std::size_t end = 0;
  for (int i = 0; i < lines && end != std::string::npos; ++i) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

class PrintingModuleLoading : public MainWindow {
 protected:
  void SetUp() override {
    const std::string built = win::PrintingModulePath();
    builtFolder_ = built.substr(0, built.rfind('/'));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(built), QString::fromStdString(ModulePath())));
    win::SetPrintingModuleFolder(Folder());
    printSupportAtStart_ = MapsPrintSupport();
  }
  void TearDown() override { win::SetPrintingModuleFolder(builtFolder_); }

  std::string ModulePath() const { return Folder() + win::kPrintingModuleFile; }

  void WriteSettingsWithPaper(std::int16_t paperSize, std::int16_t orientation, int lines = 32) {
    TSettingsValues values = FirstRunSettings(1024, 768);
    values.userName = win::Utf8ToCp932("山田");
    values.paperSize = paperSize;
    values.orientation = orientation;
    const std::string text = FormatSettings(values, core_texts::kProgramTitle);
    ASSERT_TRUE(ReplaceFileContents(SettingsPath(), FirstLines(text, lines)));
  }

  // On 2027-01-05, the day the PDF's proposed name carries.
  void StartWithSheet() {
    localTime = [] {
      std::tm day{};
      day.tm_year = 2027 - 1900;
      day.tm_mday = 5;
      return day;
    };
    clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
    Start();
    ASSERT_EQ(window->data->dataPresent, 1);
  }

  void EndWithoutTransfer() {
    seam.ExpectMessageBox("　データを転送しますか?", "ノクサの終了", kQuestion, win::IDNO);
    End();
  }

  std::optional<TSettingsValues> WrittenSettings() const {
    const std::optional<std::string> bytes = ReadWholeFile(SettingsPath());
    if (!bytes) return std::nullopt;
    return ParseSettings(*bytes, core_texts::kProgramTitle);
  }

  // Only a process that had not mapped it before can tell.
  void ExpectNoPrintSupport() const {
    if (!printSupportAtStart_) {
      EXPECT_FALSE(MapsPrintSupport());
    }
  }

  std::string builtFolder_;
  bool printSupportAtStart_ = false;
};

struct TPaperLines {
  const char* name;
  std::int16_t paperSize;
  std::int16_t orientation;
};

constexpr TPaperLines kPaperLines[] = {
    {"A4Landscape", win::DMPAPER_A4, win::DMORIENT_LANDSCAPE},
    {"JisB5Portrait", win::DMPAPER_B5, win::DMORIENT_PORTRAIT},
    {"CodesWithoutAPage", 9999, 7},
    {"NegativeCodes", -5, -32768},
    {"HighestCodes", 32767, 32767},
};

class PaperLinesKept : public PrintingModuleLoading,
                       public testing::WithParamInterface<TPaperLines> {};

TEST_P(PaperLinesKept, AStartWithoutPrintingLoadsNoModuleAndWritesTheLinesBack) {
  WriteSettingsWithPaper(GetParam().paperSize, GetParam().orientation);
  StartWithSheet();
  EXPECT_FALSE(IsLoaded(ModulePath()));
  ExpectNoPrintSupport();
  EndWithoutTransfer();
  const std::optional<TSettingsValues> written = WrittenSettings();
  ASSERT_TRUE(written);
  EXPECT_EQ(written->paperSize, GetParam().paperSize);
  EXPECT_EQ(written->orientation, GetParam().orientation);
  EXPECT_FALSE(IsLoaded(ModulePath()));
  ExpectNoPrintSupport();
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, PaperLinesKept, testing::ValuesIn(kPaperLines),
                         case_names::ByName());

TEST_F(PrintingModuleLoading, TheFirstPrintLoadsIt) {
  WriteSettingsWithPaper(win::DMPAPER_A4, win::DMORIENT_LANDSCAPE);
  StartWithSheet();
  ASSERT_FALSE(IsLoaded(ModulePath()));
  const std::string pdf = Folder() + "graph.pdf";
  seam.ExpectFileDialog(Kind::kSave, kPdfFilter, "二学期 成績_2027-01-05.pdf", pdf);
  window->SendMessage(win::WM_COMMAND, cmd::kPrintAtOnce);
  Settle();
  EXPECT_EQ(window->printer->GetError(), 0);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  EXPECT_TRUE(IsLoaded(ModulePath()));
  EXPECT_TRUE(MapsPrintSupport());
  EndWithoutTransfer();
}

struct TShortFile {
  const char* name;
  int lines;
  bool paperLine;
};

constexpr TShortFile kShortFiles[] = {
    {"EndsAfterLine28", 28, false},
    {"EndsAfterLine29", 29, true},
};

class MissingPaperLine : public PrintingModuleLoading,
                         public testing::WithParamInterface<TShortFile> {};

// The printer's own codes are asked for only when the file is written.
TEST_P(MissingPaperLine, AsksTheDefaultPrinterWhenTheLinesAreWritten) {
  WriteSettingsWithPaper(win::DMPAPER_B5, win::DMORIENT_LANDSCAPE, GetParam().lines);
  StartWithSheet();
  EXPECT_FALSE(IsLoaded(ModulePath()));
  EndWithoutTransfer();
  EXPECT_TRUE(IsLoaded(ModulePath()));
  const win::TPrintingModule* module = win::PrintingModule();
  ASSERT_NE(module, nullptr);
  const win::TPrintDialogData printer = module->DefaultPrinter();
  const std::optional<TSettingsValues> written = WrittenSettings();
  ASSERT_TRUE(written);
  EXPECT_EQ(written->paperSize, GetParam().paperLine ? win::DMPAPER_B5 : printer.paperSize);
  EXPECT_EQ(written->orientation, printer.orientation);
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, MissingPaperLine, testing::ValuesIn(kShortFiles),
                         case_names::ByName());

TEST_F(PrintingModuleLoading, WithoutItBothPrintCommandsSayTheGeneralError) {
  ASSERT_TRUE(QFile::remove(QString::fromStdString(ModulePath())));
  WriteSettingsWithPaper(win::DMPAPER_A4, win::DMORIENT_LANDSCAPE);
  StartWithSheet();
  const std::string error =
      std::string("'") + kTitle + "' は印刷されません。\n印刷中にｴﾗｰが発生しました。";
  for (const int command : {cmd::kPrintAtOnce, cmd::kPrintGraph}) {
    SCOPED_TRACE(command);
    seam.ExpectMessageBox(error, "印刷ｴﾗｰ", win::MB_ICONSTOP, win::IDOK);
    window->SendMessage(win::WM_COMMAND, command);
    Settle();
    EXPECT_EQ(window->printer->GetError(), win::SP_ERROR);
  }
  EXPECT_FALSE(window->printImage);
  EndWithoutTransfer();
  const std::optional<TSettingsValues> written = WrittenSettings();
  ASSERT_TRUE(written);
  EXPECT_EQ(written->paperSize, win::DMPAPER_A4);
  EXPECT_EQ(written->orientation, win::DMORIENT_LANDSCAPE);
}

}  // namespace
