#pragma once

#include "EditorState.h"
#include "FrameCommands.h"
#include "HoverPreview.h"
#include "MapFileDialogs.h"
#include "MenuTable.h"
#include "ScreenCursors.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace torvanel {

class ModeTextStatusBar;
class PiecePalette;
class MapWindow;
class AboutWindow;
class OverlayWindow;
class MainToolBar;
class FocusAreas;
class OldFileKeeper;

// The main frame: menu bar, tool bar, palette, status bar and the area in
// which the map windows live. It owns the map windows and closes them all
// before it goes.
class MainFrame : public QMainWindow, public FrameCommands {
    Q_OBJECT
public:
    // Without dialogs of its own the frame asks through picture file dialogs.
    explicit MainFrame(EditorState& state, std::unique_ptr<MapFileDialogs> dialogs = nullptr,
                       QWidget* parent = nullptr);
    ~MainFrame() override;

    static inline const QString kCaption = QStringLiteral("Torvanel - Editor");
    static constexpr int kClientWidth = 789;
    static constexpr int kClientHeight = 526;

    // The frame's menu commands.
    void newMap() override;
    void openMap() override;
    void quitProgram() override;
    void showOverlayWindow();
    void tileWindows();
    void cascadeWindows();
    void closeAllWindows();
    void arrangeIcons();
    void showAboutWindow();

    // The About and overlay windows, created after the frame at start-up.
    void setAuxiliaryWindows(AboutWindow* about, OverlayWindow* overlay);

    // `CreateMapWindow`: a new map window with the blank board.
    MapWindow* CreateMapWindow();
    // Opens each file (named on the command line or dropped) in a new map
    // window; a file that cannot be read is reported, gets no window, and
    // the next one is opened.
    void openMapFiles(const QStringList& paths);
    // The map windows, the most recently active first.
    const std::vector<MapWindow*>& mapWindows() const { return mapWindows_; }
    // Closes every map window, the least recently active first. Stops at a
    // window that refuses to close; returns whether all went.
    bool closeAllMapWindows();

    // Keeps an old map file while a save of any window writes it in place.
    void setOldFileKeeper(OldFileKeeper* keeper) { oldFileKeeper_ = keeper; }

    QMdiArea* mdiArea() const { return mdiArea_; }
signals:
    // A map window has been made; it shows its map from now on.
    void mapWindowCreated(MapWindow* window);

public:
    const std::vector<GroupedMenu>& ownMenus() const { return menus_; }
    const ScreenCursors& cursors() const { return cursors_; }
    HoverCell& hover() { return hover_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Tab stays within the tool bar, the palette or the map-window area.
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The editing state at start, and the program's two cursors.
    void startEditing();
    // Steps 2 to 4 of "Öffnen...": a new window, then the file read into it.
    void openInNewWindow(const QString& path);
    void subWindowActivated(QMdiSubWindow* window);
    void mapWindowClosing(MapWindow* window);
    // Shows the frame's own menus, or the active map window's merged in.
    void refreshMenuBar();
    void setStartSize();
    // F6 and Shift+F6 between the tool bar, the palette and the map-window
    // area; Escape out of the map-window area.
    void setUpKeyboardAreas();
    // The control of the active map window that takes the focus when F6
    // enters the map-window area; none without a map window.
    QWidget* mapAreaEntry() const;

    EditorState& state_;
    std::unique_ptr<MapFileDialogs> dialogs_;
    std::unique_ptr<FileNameChooser> openDialog_;
    HoverCell hover_;
    ScreenCursors cursors_;
    std::vector<GroupedMenu> menus_;
    std::vector<MapWindow*> mapWindows_;
    ModeTextStatusBar* statusBar_ = nullptr;
    MainToolBar* toolBar_ = nullptr;
    PiecePalette* palette_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    FocusAreas* focusAreas_ = nullptr;
    AboutWindow* about_ = nullptr;
    OverlayWindow* overlay_ = nullptr;
    bool shownBefore_ = false;
    OldFileKeeper* oldFileKeeper_ = nullptr;
};

}  // namespace torvanel
