/*
 * Checks the name shown in the caption for a level file, converting it from CP932 to UTF-8 to
 * compare.
 */
#include "app/level_file_name.h"

#include <gtest/gtest.h>

#include "platform/host/encoding.h"

TEST(LevelFileCaptionName, NameWithoutFolderAndLastExtension) {
  struct TCase {
    const char* path;
    const char* shown;
  };
  // A dot in a folder name is no extension; é isn't in CP932 and becomes "?".
  for (const TCase& c :
       {TCase{"/home/sensei/二学期.nks", "二学期"}, TCase{"/home/sensei/a.b.nks", "a.b"},
        TCase{"/home/sensei/levels", "levels"}, TCase{"/home/v1.2/levels", "levels"},
        TCase{"relative.nks", "relative"}, TCase{"/home/sensei/café.nks", "caf?"}}) {
    EXPECT_EQ(win::Cp932ToUtf8(LevelFileCaptionName(c.path)), c.shown) << c.path;
  }
}
