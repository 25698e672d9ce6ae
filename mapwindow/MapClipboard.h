#pragma once

#include "Picture.h"

#include <QImage>

namespace torvanel {

// The map as the clipboard takes it: an image of its own (the map may
// change after the copy), indexed with the picture's colour table where the
// picture has one, so that a program pasting it gets the palette too.
QImage clipboardImage(const Bitmap& bitmap);

// Empties the system clipboard and puts the map on it. Throws
// "Zwischenablage kann nicht geöffnet werden" when the clipboard does not
// take it.
void copyToClipboard(const Picture& map);

}  // namespace torvanel
