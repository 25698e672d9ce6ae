#include "MapClipboard.h"

#include "EditorError.h"
#include "PictureImage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace torvanel {

QImage clipboardImage(const Bitmap& bitmap)
{
    if (bitmap.empty())
        return {};
    QImage shown = displayImage(bitmap);
    if (bitmap.bitsPerPixel != 4)
        return shown.copy();  // detached from the picture's bytes
    // Qt has no 4-bit format: one byte per index, the same sixteen colours.
    return shown.convertToFormat(QImage::Format_Indexed8, qtColourTable(bitmap));
}

void copyToClipboard(const Picture& map)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QImage image = clipboardImage(map.content());
    if (image.isNull()) {
        clipboard->clear();
        return;
    }
    clipboard->setImage(image);
    // The platform reports no failure; a clipboard that did not take the
    // image no longer offers it.
    const QMimeData* held = clipboard->mimeData();
    if (!held || !held->hasImage())
        throw EditorError::clipboardUnavailable();
}

}  // namespace torvanel
