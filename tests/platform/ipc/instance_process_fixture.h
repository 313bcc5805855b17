// The helper program as a running instance in its own process, for tests
// that talk to it across the socket; each test has its own runtime folder.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/api/single_instance.h"
#include "runtime_folder.h"

namespace win::test {

constexpr char kClass[] = "TNoksWin";
constexpr unsigned kReadClipboard = WM_USER + 6;
constexpr unsigned kDieWhileHandling = WM_USER + 7;
constexpr unsigned kEcho = WM_USER + 8;  // the helper answers wParam * 1000 + lParam
// The helper answers the path with the path itself and its length as the result.
constexpr unsigned kEchoPath = WM_USER + 10;
// The helper answers wParam bytes 'r' in a version-2 reply, wParam + 1 and lParam.
constexpr unsigned kReport = WM_USER + 11;
constexpr int kWaitMs = 10000;

class InstanceProcessTest : public testing::Test {
 protected:
  void TearDown() override {
    for (auto& helper : helpers_) {
      helper->kill();
      helper->waitForFinished(kWaitMs);
    }
  }

  QProcess& Launch(QStringList arguments = {}) {
    auto helper = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.Path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    helper->setProcessEnvironment(environment);
    if (arguments.isEmpty()) arguments << MarkerPath();
    helper->start(QStringLiteral(DAZEZED_INSTANCE_HELPER), arguments);
    helpers_.push_back(std::move(helper));
    return *helpers_.back();
  }

  // The helper's first line: "ready", "taken" or "unavailable".
  static QByteArray FirstLine(QProcess& helper) {
    while (!helper.canReadLine())
      if (!helper.waitForReadyRead(kWaitMs)) return "no answer";
    return helper.readLine().trimmed();
  }

  QProcess& StartRunningInstance(QStringList arguments = {}) {
    QProcess& helper = Launch(std::move(arguments));
    EXPECT_EQ(FirstLine(helper), "ready");
    return helper;
  }

  QString MarkerPath() const { return runtime_.Path() + QStringLiteral("/handled"); }
  QString SocketPath() const { return runtime_.Path() + QStringLiteral("/") + kClass; }

  TRuntimeFolder runtime_;
  std::vector<std::unique_ptr<QProcess>> helpers_;
};

}  // namespace win::test
