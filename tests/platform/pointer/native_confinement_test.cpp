#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kWaitMs = 20000;

// An Xvfb of the test's own; it picks a free display number and says which.
class TOwnDisplay {
 public:
  TOwnDisplay() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) return;
    server_.start(program,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    while (!server_.canReadLine() && server_.waitForReadyRead(kWaitMs)) {
    }
    const QString number = QString::fromLatin1(server_.readLine()).trimmed();
    if (!number.isEmpty()) name_ = QStringLiteral(":") + number;
  }
  ~TOwnDisplay() {
    server_.terminate();
    server_.waitForFinished(kWaitMs);
  }
  TOwnDisplay(const TOwnDisplay&) = delete;
  TOwnDisplay& operator=(const TOwnDisplay&) = delete;

  const QString& Name() const { return name_; }

 private:
  QProcess server_;
  QString name_;
};

using TStages = std::map<std::string, std::string>;

// The client's "stage rest" lines by stage.
TStages RunClient(const QString& display) {
  QProcess client;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // No session bus: the client stays off the user's, as every test does.
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
  client.setProcessEnvironment(environment);
  client.start(QStringLiteral(CONFINEMENT_CLIENT), {});
  client.waitForFinished(kWaitMs);
  TStages stages;
  stages["exit"] = std::to_string(client.exitCode());
  for (const QByteArray& line : client.readAllStandardOutput().split('\n')) {
    const qsizetype space = line.indexOf(' ');
    if (space > 0) stages[line.left(space).toStdString()] = line.mid(space + 1).toStdString();
  }
  return stages;
}

// One display and one run of the client for all checks: the client confines
// the pointer to the row 150..349 at y = 200 (zero height) and reports where
// another program's pointer moves leave it.
class NativeConfinement : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    TOwnDisplay display;
    if (!display.Name().isEmpty()) stages_ = std::make_unique<TStages>(RunClient(display.Name()));
  }
  static void TearDownTestSuite() { stages_.reset(); }
  void SetUp() override {
    if (!stages_) GTEST_SKIP() << "no Xvfb to run a display";
    ASSERT_EQ((*stages_)["exit"], "0");
  }
  static std::string Stage(const std::string& name) { return (*stages_)[name]; }

  static std::unique_ptr<TStages> stages_;
};

std::unique_ptr<TStages> NativeConfinement::stages_;

}  // namespace

TEST_F(NativeConfinement, TheDisplayKeepsThePointerOnTheRow) {
  EXPECT_EQ(Stage("native"), "1");
  EXPECT_EQ(Stage("confined-top-left"), "150 200");
  EXPECT_EQ(Stage("confined-bottom-right"), "349 200");
}

// The press that starts a drag holds an implicit grab of its own; the
// confinement must take its place and hold until the release ends it.
TEST_F(NativeConfinement, APressThatConfinesHoldsThePointerUntilItsRelease) {
  if (Stage("confined-while-held").empty()) GTEST_SKIP() << "no xdotool to press the button";
  EXPECT_EQ(Stage("confined-while-held"), "150 200");
  EXPECT_EQ(Stage("free-after-button-up"), "10 10");
}

TEST_F(NativeConfinement, TheConfinementOutlastsAPopupMenu) {
  EXPECT_EQ(Stage("native-after-popup"), "1");
  EXPECT_EQ(Stage("confined-after-popup"), "150 200");
}

TEST_F(NativeConfinement, ReleaseFreesThePointer) { EXPECT_EQ(Stage("released"), "10 10"); }

// Confined again, another program takes the keyboard focus: the layer lets
// the pointer go and tells the program once.
TEST_F(NativeConfinement, LosingTheFocusFreesThePointer) {
  EXPECT_EQ(Stage("lost-on-focus-out"), "1 1");
  EXPECT_EQ(Stage("free-after-focus-out"), "10 10");
}

TEST_F(NativeConfinement, TheApplicationsEndFreesThePointer) {
  EXPECT_EQ(Stage("confined-before-quit"), "150 200");
  EXPECT_EQ(Stage("free-after-quit"), "10 10");
}
