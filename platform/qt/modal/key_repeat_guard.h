// Key repeats stay with the window that saw the key go down. The X server
// repeats a held key into whichever window has the focus, so a key whose
// release never came (a synthetic key sent to a box that its own press
// closed) would otherwise answer every later box, unseen.
#pragma once

namespace win {

// Installs the guard on the application once; later calls do nothing. From
// then on a repeat of a key reaches a window only when the key's first press
// reached that same window.
void GuardKeyRepeats();

}  // namespace win
