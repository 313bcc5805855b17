// Compiled by the layering check: with a program target's flags it must fail,
// with Qt's include folders added it must compile.
#include <QWidget>

int ProbeWidgetSize() { return static_cast<int>(sizeof(QWidget)); }
