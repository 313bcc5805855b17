// The two icons, drawn on a 48-unit grid and scaled to each size.
#pragma once

#include <QImage>

// "IDI_ICON_1", the program: a grade sheet with a bar chart and a pencil.
QImage DrawProgramIcon(int size);

// "IDI_ICON_3", level files and the distribution window: a sheet with one bar
// per level.
QImage DrawLevelFileIcon(int size);
