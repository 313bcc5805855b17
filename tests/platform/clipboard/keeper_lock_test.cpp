// The keeper's lock is per display: the screens of one display share it, other
// displays have their own.
#include "keeper_lock.h"

#include <gtest/gtest.h>

namespace {

struct TDisplayCase {
  const char* display;
  const char* key;
};

TEST(KeeperLock, OneKeyPerDisplay) {
  const TDisplayCase cases[] = {
      {":0", ":0"},         {":0.1", ":0"},
      {":12.0", ":12"},     {"localhost:10.0", "localhost:10"},
      {"unix:3", "unix:3"}, {"/tmp/launch-x/org.x:0", "_tmp_launch-x_org.x:0"},
  };
  for (const TDisplayCase& c : cases)
    EXPECT_EQ(win::KeeperDisplayKey(c.display), c.key) << c.display;
}

}  // namespace
