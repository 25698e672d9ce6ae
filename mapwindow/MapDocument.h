#pragma once

#include "EditorState.h"
#include "MapEditState.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

namespace torvanel {

class OldFileKeeper;

// A map file as read, before a window shows it: its picture and the full
// path it was read from.
struct MapFileContent {
    Picture map;
    QString fullPath;
};

// What one map window edits: the map with its undo copy and Modified flag,
// and the file it was read from or last written to. A map never read or
// written has no file name; its window is captioned "New*".
//
// Every change goes through here and is told afterwards, so that what shows
// the map follows it: `areaChanged` when pixels changed in place,
// `pictureReplaced` when the map took other content (its size and format
// may differ too), `undoAvailableChanged` when "Rückgängig" becomes possible
// or impossible, and `captionChanged` when the caption does. An edit that
// fails half-way still tells what it left.
class MapDocument : public QObject {
    Q_OBJECT
public:
    static inline const QString kNewCaption = QStringLiteral("New*");

    const MapEditState& edit() const { return edit_; }
    const Picture& map() const { return edit_.map(); }
    const QString& fileName() const { return fileName_; }
    bool isNew() const { return fileName_.isEmpty(); }
    // The window's caption: the file's full path, or "New*".
    QString caption() const { return isNew() ? kNewCaption : fileName_; }

    // The three edits. UndoLastEdit does nothing while there is nothing to
    // take back.
    void ApplyPress(EditorState& state, QPoint point);
    void RestoreBorder();
    void UndoLastEdit();

    // Reads the map file at `path`; throws EditorError when it cannot.
    static MapFileContent readMapFile(const QString& path);
    // The map becomes the file's picture, and the caption its full path.
    void takeMapFile(const MapFileContent& file);
    // A map brought back from a recovery copy: its picture and file name (or
    // none), modified, with nothing more to undo than before.
    void restoreUnsaved(const Picture& map, const QString& fileName);
    // Both: throws EditorError and leaves the document as it was when the
    // file cannot be read.
    void open(const QString& path) { takeMapFile(readMapFile(path)); }

    // Keeps the old file while a save must write it in place; none by default.
    void setOldFileKeeper(OldFileKeeper* keeper) { keeper_ = keeper; }

    // Writes the map to its file; the map must have one. Modified clears.
    void save();
    // Writes the map under the name Save As gives the chosen path, which the
    // document then takes; Modified clears. A failing write (EditorError)
    // changes neither the name nor Modified.
    void saveAs(const QString& chosen);

signals:
    void areaChanged(const Picture& map, QRect area);
    void pictureReplaced(const Picture& map);
    void undoAvailableChanged(bool available);
    void captionChanged(const QString& caption);
    // The map has been written to its file and is no longer modified.
    void saved();

private:
    // Runs a change of the map and tells what it changed, also when it throws.
    template <typename Change> void change(Change&& run);
    void tellChange(bool undoAvailableBefore);
    void setFileName(const QString& fullPath);

    MapEditState edit_;
    QString fileName_;
    OldFileKeeper* keeper_ = nullptr;
};

}  // namespace torvanel
