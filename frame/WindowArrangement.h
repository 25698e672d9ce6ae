#pragma once

class QMdiArea;
class QMdiSubWindow;

namespace torvanel {

// Where a new map window opens: three quarters of the area's size, each new
// window a title bar further down and right, starting again at the top when
// it would leave the area.
void placeNewWindow(QMdiArea& area, QMdiSubWindow& window, int index);

// "Nebeneinander": the windows that are not minimised one above the other,
// each the area's full width, above the row of icons of the minimised ones.
void tileHorizontally(QMdiArea& area);

// "Symbole anordnen": the minimised windows in rows along the area's bottom.
void arrangeIcons(QMdiArea& area);

}  // namespace torvanel
