// The frame of a dialog without a system menu: a caption and a border, no
// buttons at all.
#pragma once

class QWidget;

namespace win {

// Tells the X11 window manager, through the Motif hints, that the window
// may only be moved: no close, minimise or maximise button or action. Qt
// would leave the decorations unsaid there, which window managers read as
// "all". Does nothing on other displays.
void AskForCaptionOnlyFrame(QWidget& window);

}  // namespace win
