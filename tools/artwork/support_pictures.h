// The three images of the support page, on the page's white: the project's
// mark, a banner of the program, and the small mark before each heading.
#pragma once

#include <QImage>

// "orbel.gif", 88 x 24: the project's mark of the version dialog.
QImage DrawSupportLogo();

// "software.gif", 320 x 72: the program's icon beside its name and heading.
QImage DrawSoftwareBanner();

// "mark.gif", 20 x 20: a blue disc with a white question mark.
QImage DrawSupportMark();
