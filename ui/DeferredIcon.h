#pragma once

#include <QIcon>

#include <functional>

namespace torvanel {

// An icon that `make` makes the first time it is drawn or measured, so that
// an icon that is never shown (the program's icon on a platform that never
// asks for it, the menu bar's button for titles that do not fit) costs
// nothing at start; decoding a picture file for an icon can load the image
// plugins to guess its format.
QIcon deferredIcon(std::function<QIcon()> make);

}  // namespace torvanel
