// Brings a top-level widget in front of the others and gives it the focus.
#pragma once

class QWidget;

namespace win {

void BringWidgetToFront(QWidget* window);

}  // namespace win
