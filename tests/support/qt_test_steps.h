// Steps the Qt tests take with windows and the event loop.
#pragma once

#include <string>

#include "qt_event_wait.h"

namespace win {
class TWindow;
}

// Text in the program's encoding from a UTF-8 literal.
std::string Cp932(const char* utf8);
// Creates and shows the window and lets what it posts be delivered.
void CreateAndShow(win::TWindow& window);
// Lets the event loop deliver what is posted so far (posted messages and the
// queued paint), without waiting for time to pass.
void DeliverPosted();
