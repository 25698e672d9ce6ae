#pragma once

#include <QFont>

class QLabel;

namespace torvanel {

// The face of the program's own texts, at its character height of 11
// pixels: the frame with its palette and map windows, the About and the
// overlay window. A face named here, at a size in pixels, keeps every size
// and place the windows are laid out for, whatever font or resolution the
// desktop sets;
// the package depends on the fonts that hold it.
QFont programFont();

// The About window's version label: a bold display face, 21 pixels high.
QFont titleFont();

// Makes the label's text fit its fixed size, by a smaller pixel size of the
// same face where the face the system gave is wider than the one the
// places were made for: a text is never cut.
void fitTextIntoLabel(QLabel& label);

}  // namespace torvanel
