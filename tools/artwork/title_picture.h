// The title-screen picture, 551 x 338 in 16 colours: a classroom chalkboard
// with the program's name above a teacher's desk. The greeting at the board's
// top left and the version and notice lines on the wall at the right are drawn
// over it by the program, so those places are left empty.
#pragma once

#include <QImage>

QImage DrawTitlePicture();
