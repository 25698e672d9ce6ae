#pragma once

// What the program must show, worked out on the editing core alone: an
// editing state of its own, and for each map window its map, undo copy and
// Modified flag, edited by the same presses and menu commands as the
// window's, and the file the map belongs to.

#include "Bitmap.h"
#include "EditorState.h"
#include "MapEditState.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace torvanel {
class MapWindow;
}

namespace torvanel::soak {

struct MapModel {
    MapEditState edit;
    QString fileName;  // empty for a map never read or written

    QString caption() const { return fileName.isEmpty() ? QStringLiteral("New*") : fileName; }
};

struct Model {
    Model() { state.start(); }

    EditorState state;
    std::map<const MapWindow*, MapModel> maps;
    // The overlay window: shown or hidden, its file, and whether "Bild
    // übernehmen" is enabled.
    bool overlayShown = false;
    QString overlayFile;
    bool takeOverEnabled = false;
};

// Where two pictures differ, in words; nothing when they are the same in
// size, format, colours, header values and every pixel byte.
std::optional<std::string> difference(const Bitmap& shown, const Bitmap& expected);

}  // namespace torvanel::soak
