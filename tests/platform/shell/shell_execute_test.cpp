// The result codes of ShellExecute and FindExecutable, worked out from the
// file and the desktop's answers (a fake host here).
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "fake_shell_host.h"
#include "platform/api/shell.h"
#include "platform/base/windows_types.h"
#include "xdg_home.h"

namespace win {
namespace {

// Gives each test a real page on disk and a fake desktop that knows its type and the opener for
// it. A test then takes away or changes one of these and looks at the result code and at what the
// host was asked to open.
class ShellExecuteTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    page_ = (folder_.path() + "/dazezed.html").toStdString();
    ASSERT_TRUE(test::WriteTextFile(QString::fromStdString(page_), "<html></html>"));
    host_.fileType = "text/html";
    host_.defaults["text/html"] = "browser.desktop";
  }

  // The page's path is absolute, so most tests leave the directory empty; it matters only for
  // relative names.
  int Open(std::string_view file, std::string_view directory = {}) {
    return ShellExecute(nullptr, "open", file, "", directory, SW_SHOWNORMAL);
  }

  QTemporaryDir folder_;
  std::string page_;
  test::TFakeShellHost host_;
};

TEST_F(ShellExecuteTest, DocumentWithADefaultOpenerIsOpened) {
  EXPECT_EQ(Open(page_), kShellExecuteSucceeded);
  EXPECT_EQ(host_.opened, std::vector<std::string>{page_});
}

TEST_F(ShellExecuteTest, MissingFileIsNotFoundAndNothingIsAsked) {
  EXPECT_EQ(Open(page_ + ".gone"), SE_ERR_FNF);
  // The file's existence is settled first: for a missing file the desktop is not even asked for
  // the type.
  EXPECT_TRUE(host_.queriedPaths.empty());
  EXPECT_TRUE(host_.opened.empty());
}

TEST_F(ShellExecuteTest, TypeWithoutDefaultOpenerHasNoAssociation) {
  host_.defaults.clear();
  EXPECT_EQ(Open(page_), SE_ERR_NOASSOC);
  // Covers the other way to have no opener: at first the type is known but has no default, now the
  // type itself is unknown. Both give the same code.
  host_.fileType.reset();
  EXPECT_EQ(Open(page_), SE_ERR_NOASSOC);
  EXPECT_TRUE(host_.opened.empty());
  EXPECT_EQ(FindExecutable(page_), "");
}

TEST_F(ShellExecuteTest, OpenerThatCannotStartIsAnIncompleteAssociation) {
  host_.openSucceeds = false;
  const int result = Open(page_);
  // Results of 32 and below mean failure in ShellExecute. The test fixes only that, and that the
  // code differs from the two with a meaning of their own.
  EXPECT_LE(result, 32);
  EXPECT_NE(result, SE_ERR_FNF);
  EXPECT_NE(result, SE_ERR_NOASSOC);
}

TEST_F(ShellExecuteTest, RelativeFileIsFoundInTheGivenFolder) {
  EXPECT_EQ(Open("dazezed.html", folder_.path().toStdString()), kShellExecuteSucceeded);
  // No folder named sub exists, so the ".." has to be resolved in the path's text before the file
  // is looked up. The host gets the clean absolute path both times.
  EXPECT_EQ(Open("sub/../dazezed.html", folder_.path().toStdString()), kShellExecuteSucceeded);
  EXPECT_EQ(host_.opened, (std::vector<std::string>{page_, page_}));
  // The same name under another folder is not found, which shows that the given folder is really
  // used.
  EXPECT_EQ(Open("dazezed.html", QDir::rootPath().toStdString()), SE_ERR_FNF);
}

TEST_F(ShellExecuteTest, FileAddressIsTreatedAsItsPath) {
  // The page's path starts with a slash, so the address has three. The host must receive the bare
  // path, not the address.
  EXPECT_EQ(Open("file://" + page_), kShellExecuteSucceeded);
  EXPECT_EQ(host_.opened, std::vector<std::string>{page_});
  EXPECT_EQ(Open("file://" + page_ + ".gone"), SE_ERR_FNF);
}

TEST_F(ShellExecuteTest, AddressesGoToTheOpenerAsGiven) {
  // With no file type known, a document would end in SE_ERR_NOASSOC; addresses must succeed all
  // the same, without a lookup of file or type.
  host_.fileType.reset();
  for (const char* address :
       {"https://example.org/a?b=1", "http://example.org", "mailto:teacher@example.org"})
    EXPECT_EQ(Open(address), kShellExecuteSucceeded) << address;
  EXPECT_EQ(host_.opened,
            (std::vector<std::string>{"https://example.org/a?b=1", "http://example.org",
                                      "mailto:teacher@example.org"}));
  host_.openSucceeds = false;
  EXPECT_LE(Open("https://example.org"), 32);
}

TEST_F(ShellExecuteTest, OnlyTheOpenVerbIsKnown) {
  // An empty verb stands for open, and case does not matter.
  EXPECT_EQ(ShellExecute(nullptr, "", page_, "", "", SW_SHOW), kShellExecuteSucceeded);
  EXPECT_EQ(ShellExecute(nullptr, "Open", page_, "", "", SW_SHOW), kShellExecuteSucceeded);
  EXPECT_EQ(ShellExecute(nullptr, "print", page_, "", "", SW_SHOW), SE_ERR_NOASSOC);
  // Two opens for three calls: the refused print verb must not reach the host.
  EXPECT_EQ(host_.opened.size(), 2u);
}

TEST_F(ShellExecuteTest, FindExecutableNamesTheDefaultOpener) {
  EXPECT_EQ(FindExecutable(page_), "browser.desktop");
  EXPECT_EQ(FindExecutable("dazezed.html", folder_.path().toStdString()), "browser.desktop");
  EXPECT_EQ(FindExecutable(page_ + ".gone"), "");
  // Looking up the opener must never start it.
  EXPECT_TRUE(host_.opened.empty());
}

}  // namespace
}  // namespace win
