// The main() of every test executable: the process is isolated first (see
// test_isolation.h), then the runner linked beside this file runs the tests;
// the Qt suites' runner makes the application object they share.
#include "test_isolation.h"
#include "test_runner.h"

int main(int argc, char** argv) {
  const TTestIsolation isolation;
  return RunAllTests(argc, argv);
}
