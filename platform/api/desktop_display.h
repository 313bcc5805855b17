// Whether the X display the desktop parts of the layer need answers, asked
// before the Qt application object exists (Qt ends the process when it
// cannot connect).
#pragma once

namespace win {

bool DesktopDisplayAnswers();

}  // namespace win
