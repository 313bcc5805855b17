// The runner of the suites without Qt.
#include "test_runner.h"

#include <gtest/gtest.h>

int RunAllTests(int& argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
