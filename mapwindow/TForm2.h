#pragma once

#include "EditorState.h"
#include "FileNameChooser.h"
#include "HoverPreview.h"
#include "MapEditState.h"
#include "MenuTable.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class QScrollArea;

namespace torvanel {

class FrameCommands;
class MapFileDialogs;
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
};

// A map window: one map, shown unscaled over a hidden undo copy and under a
// see-through preview layer, with its own menu, merged into the frame's menu
// bar while the window is active.
class TForm2 : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit TForm2(const MapWindowContext& context, QWidget* parent = nullptr);

    static inline const QString kNewCaption = QStringLiteral("New*");

    const MapEditState& editState() const { return edit_; }
    const std::vector<GroupedMenu>& menus() const { return menus_; }
    QAction* action(const QString& objectName) const { return menuAction(menus_, objectName); }
    PreviewLayer* previewLayer() const { return Image1; }
    MapLayer* mapLayer() const { return MDIImage; }

    // Reads a map file into this window: the map takes the file's size,
    // format and colours, the caption its full path. Throws EditorError and
    // leaves the window as it was when the file cannot be read.
    void LoadMapFile(const QString& path);

    // The menu commands.
    void Neu1Click();
    void ffnen1Click();
    void Speichern1Click();
    void Speichernals1Click();
    void Schlieen1Click();
    void Beenden1Click();
    void Rckgngig1Click();
    void InZwischenablagekopieren1Click();
    void Randwiederherstellen1Click();

    // The input handlers, with points in picture pixels.
    void MDIImageMouseDown(QPoint point);
    void Image1MouseMove(QPoint point);
    void Timer1Timer();

signals:
    // The window has agreed to close and is going; the frame drops it from
    // its list of map windows.
    void closing(TForm2* window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    // The close procedure: whether the window may go.
    bool FormClose();
    // Save and Save As: whether the map was written. A cancelled dialog
    // writes nothing and returns false.
    bool Save();
    bool SaveAs();
    // Shows the map as it is after an edit, undo or load.
    void mapChanged();

    EditorState& state_;
    HoverCell& hover_;
    const ScreenCursors& cursors_;
    FrameCommands& frame_;

    MapEditState edit_;
    std::vector<GroupedMenu> menus_;
    QAction* Rckgngig1 = nullptr;
    QScrollArea* scroll_ = nullptr;
    MapLayer* MDIImage = nullptr;
    PreviewLayer* Image1 = nullptr;
    QTimer Timer1;
    std::unique_ptr<FileNameChooser> SavePictureDialog1;
};

}  // namespace torvanel
