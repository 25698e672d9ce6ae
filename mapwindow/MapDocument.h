#pragma once

#include "MapEditState.h"

#include <QString>

namespace torvanel {

// What one map window edits: the map with its undo copy and Modified flag,
// and the file it was read from or last written to. A map never read or
// written has no file name; its window is captioned "New*".
class MapDocument {
public:
    static inline const QString kNewCaption = QStringLiteral("New*");

    MapEditState edit;

    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& fullPath) { fileName_ = fullPath; }
    bool isNew() const { return fileName_.isEmpty(); }

    // The window's caption: the file's full path, or "New*".
    QString caption() const { return isNew() ? kNewCaption : fileName_; }

private:
    QString fileName_;
};

}  // namespace torvanel
