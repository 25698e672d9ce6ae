#pragma once

#include "EditorState.h"
#include "FileNameChooser.h"
#include "HoverPreview.h"
#include "MapDocument.h"
#include "MenuTable.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class QScrollArea;

namespace torvanel {

class FrameCommands;
class MapCanvas;
class MapFileDialogs;
class OldFileKeeper;
class MapLayer;
class PreviewLayer;
class ScreenCursors;

// What a map window needs of the program around it, handed over at creation
// so that it never looks up the frame.
struct MapWindowContext {
    EditorState& state;
    HoverCell& hover;
    const ScreenCursors& cursors;
    FrameCommands& frame;
    MapFileDialogs& dialogs;
    // Keeps an old map file while a save writes it in place; none without
    // the recovery.
    OldFileKeeper* oldFileKeeper = nullptr;
};

// A map window: one map, shown unscaled over a hidden undo copy and under a
// see-through preview layer, with its own menu, merged into the frame's menu
// bar while the window is active.
class MapWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit MapWindow(const MapWindowContext& context, QWidget* parent = nullptr);

    const MapEditState& editState() const { return document_.edit(); }
    const MapDocument& document() const { return document_; }
    const std::vector<GroupedMenu>& menus() const { return menus_; }
    QAction* action(const QString& objectName) const { return menuAction(menus_, objectName); }
    PreviewLayer* previewLayer() const { return previewLayer_; }
    MapLayer* mapLayer() const { return mapLayer_; }
    MapCanvas* canvas() const { return canvas_; }

    // Reads a map file into this window: the map takes the file's size,
    // format and colours, the caption its full path. Throws EditorError and
    // leaves the window as it was when the file cannot be read.
    void loadMapFile(const QString& path);
    // Shows a map file already read, as if read here.
    void showMapFile(const MapFileContent& file);
    // Shows a map brought back from a recovery copy: modified, its old file
    // name or none, nothing to undo.
    void showRecoveredMap(const Picture& map, const QString& fileName) { document_.restoreUnsaved(map, fileName); }

    // The menu commands.
    void newMap();
    void openMap();
    void saveMap();
    void saveMapAs();
    void closeMap();
    void quitProgram();
    void undoLastEdit();
    void copyMapToClipboard();
    void restoreBorder();

    // The input handlers, with points in picture pixels.
    void pressOnMap(QPoint point);
    void pointerMovedOverMap(QPoint point);
    // The key cursor moved to `point`: as the pointer moving there.
    void keyMovedOverMap(QPoint point);
    void previewTimerTick();

signals:
    // The window has agreed to close and is going; the frame drops it from
    // its list of map windows.
    void closing(MapWindow* window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Whether the window may go: a modified map asks first.
    bool mayClose();
    // Save and Save As: whether the map was written. A cancelled dialog
    // writes nothing and returns false.
    bool save();
    bool saveAs();
    // The layers span the larger of the map and the preview layer.
    void fitCanvas();

    EditorState& state_;
    HoverCell& hover_;
    const ScreenCursors& cursors_;
    FrameCommands& frame_;

    MapDocument document_;
    std::vector<GroupedMenu> menus_;
    QAction* undoAction_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    MapCanvas* canvas_ = nullptr;
    MapLayer* mapLayer_ = nullptr;
    PreviewLayer* previewLayer_ = nullptr;
    QTimer previewTimer_;
    std::unique_ptr<FileNameChooser> saveDialog_;
};

}  // namespace torvanel
