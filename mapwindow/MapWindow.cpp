#include "MapWindow.h"

#include "ChosenName.h"
#include "CloseQuestion.h"
#include "FrameCommands.h"
#include "MapAccessible.h"
#include "MapCanvas.h"
#include "MapClipboard.h"
#include "MapFileDialogs.h"
#include "MapLayers.h"
#include "PreviewFlag.h"
#include "ScreenCursors.h"

#include <QCloseEvent>
#include <QMenu>
#include <QScrollArea>

#include <array>

namespace torvanel {

namespace {

using Item = MenuItemRow<MapWindow>;
using K = QKeySequence;

constexpr std::array kKarte{
    Item{"Neu1", "&Neu", K::New, &MapWindow::newMap},
    Item{"ffnen1", "Ö&ffnen...", K::Open, &MapWindow::openMap},
    Item{"Speichern1", "&Speichern", K::Save, &MapWindow::saveMap},
    Item{"Speichernals1", "Speichern &als...", K::SaveAs, &MapWindow::saveMapAs},
    Item{"Schlieen1", "S&chließen", K::Close, &MapWindow::closeMap},
    Item{"N1", "-", K::UnknownKey, nullptr},
    Item{"Beenden1", "&Beenden", K::Quit, &MapWindow::quitProgram},
};
constexpr std::array kBearbeiten{
    Item{"Rckgngig1", "&Rückgängig", K::Undo, &MapWindow::undoLastEdit},
    Item{"InZwischenablagekopieren1", "In &Zwischenablage kopieren", K::Copy, &MapWindow::copyMapToClipboard},
    Item{"Randwiederherstellen1", "Rand &wiederherstellen", K::UnknownKey, &MapWindow::restoreBorder},
};
constexpr std::array kMenus{
    MenuRow<MapWindow>{"Karte1", "&Karte", 0, kKarte},
    MenuRow<MapWindow>{"Bearbeiten1", "&Bearbeiten", 1, kBearbeiten},
};

// The map's scroll area. Tab within a child window brings the focus back to
// the canvas, its one control, and a plain scroll area would then scroll to
// show the whole canvas, which is larger than the window; the canvas keeps
// its key cursor in sight itself.
class MapScrollArea : public QScrollArea {
protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// What a press will do, by the core's own rules, told to a screen reader
// after it.
QString outcomeOfPress(const EditorState& state, const Picture& map, QPoint point)
{
    const Square square = SquareOfPoint(point.x(), point.y());
    switch (state.PlacementMode) {
    case PlacementMode::Stamp:
        if (!StampFits(state.CurrentStamp.Width(), state.CurrentStamp.Height(), square.column, square.row, map.Width(),
                       map.Height()))
            return QStringLiteral("Passt hier nicht");
        [[fallthrough]];
    case PlacementMode::LeftEdge:
    case PlacementMode::TopEdge:
    case PlacementMode::LeftOverhang:
    case PlacementMode::TopOverhang: return QStringLiteral("%1 gesetzt").arg(chosenName());
    case PlacementMode::Correction: return QStringLiteral("Feld wiederhergestellt");
    case PlacementMode::Fill:
        return map.Pixels(point.x(), point.y()) == kWhite ? QStringLiteral("Fläche abgedunkelt")
                                                          : QStringLiteral("Nichts abgedunkelt");
    }
    return {};
}

constexpr int kTimerInterval = 500;
// How much of the map the scroll area keeps in sight around the key cursor.
constexpr int kKeyCursorMargin = 16;

}  // namespace

MapWindow::MapWindow(const MapWindowContext& context, QWidget* parent)
    : QMdiSubWindow(parent), state_(context.state), hover_(context.hover), cursors_(context.cursors),
      frame_(context.frame), saveDialog_(context.dialogs.makeSavePictureDialog())
{
    // Before the title is set: telling it makes the window's accessible
    // interface, which is to be the map's own.
    MapAccessible::installFactory();
    setObjectName(QStringLiteral("TForm2"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The map is the window's one stop of the Tab key; the window itself
    // takes the focus only by a click, as a child window does. (As a stop
    // of its own, Tab would hand the focus to the window and it back to the
    // map, and a screen reader would be left on the window.)
    setFocusPolicy(Qt::ClickFocus);
    setWindowTitle(document_.caption());
    document_.setOldFileKeeper(context.oldFileKeeper);
    menus_ = buildMenus<MapWindow>(kMenus, this);
    // The system menu's close item would answer the same keys as
    // "Schließen", and a key on two actions works for neither.
    for (QAction* item : systemMenu()->actions())
        item->setShortcuts({});
    undoAction_ = action(QStringLiteral("Rckgngig1"));
    undoAction_->setEnabled(document_.edit().UndoAvailable);

    // The window's own surface: the scroll area's background and the canvas
    // that carries the layers. Scroll bars appear when the window is smaller.
    // The canvas takes the focus for the map; the scroll area, which would
    // scroll by the arrow keys, takes none.
    scroll_ = new MapScrollArea;
    scroll_->setBackgroundRole(QPalette::Button);
    scroll_->setFocusPolicy(Qt::NoFocus);
    canvas_ = new MapCanvas;
    canvas_->setBackgroundRole(QPalette::Button);
    canvas_->setAutoFillBackground(true);
    mapLayer_ = new MapLayer(canvas_);
    previewLayer_ = new PreviewLayer(canvas_);
    previewLayer_->raise();
    scroll_->setWidget(canvas_);
    setWidget(scroll_);
    for (QWidget* surface : {static_cast<QWidget*>(scroll_->viewport()), static_cast<QWidget*>(canvas_)})
        setPreviewFlagOnPointerMovement(surface, false, state_);

    // The layer, the canvas, "Rückgängig" and the caption follow the document.
    mapLayer_->showPicture(document_.map());
    fitCanvas();
    connect(&document_, &MapDocument::pictureReplaced, mapLayer_, &MapLayer::showPicture);
    connect(&document_, &MapDocument::pictureReplaced, this, &MapWindow::fitCanvas);
    connect(&document_, &MapDocument::areaChanged, mapLayer_, &MapLayer::showChange);
    connect(&document_, &MapDocument::undoAvailableChanged, undoAction_, &QAction::setEnabled);
    connect(&document_, &MapDocument::captionChanged, this, &QWidget::setWindowTitle);
    canvas_->setCaption(document_.caption());
    connect(&document_, &MapDocument::captionChanged, canvas_, &MapCanvas::setCaption);

    connect(mapLayer_, &MapLayer::pressed, this, &MapWindow::pressOnMap);
    connect(previewLayer_, &PreviewLayer::pressed, this, &MapWindow::pressOnMap);
    connect(previewLayer_, &PreviewLayer::moved, this, &MapWindow::pointerMovedOverMap);
    connect(mapLayer_, &MapLayer::pressed, canvas_, &MapCanvas::followPointerPress);
    connect(previewLayer_, &PreviewLayer::pressed, canvas_, &MapCanvas::followPointerPress);
    connect(canvas_, &MapCanvas::keyMoved, this, &MapWindow::keyMovedOverMap);
    connect(canvas_, &MapCanvas::keyPressed, this, &MapWindow::pressOnMap);
    connect(&previewTimer_, &QTimer::timeout, this, &MapWindow::previewTimerTick);
    previewTimer_.start(kTimerInterval);

    // A new window starts with no hovered square, so the first movement
    // over it draws the preview.
    hover_.LastHoverCell = {0, 0};
}

void MapWindow::fitCanvas() { canvas_->resize(mapLayer_->size().expandedTo(previewLayer_->size())); }

void MapWindow::loadMapFile(const QString& path) { document_.open(path); }
void MapWindow::showMapFile(const MapFileContent& file) { document_.takeMapFile(file); }

void MapWindow::newMap() { frame_.newMap(); }
void MapWindow::openMap() { frame_.openMap(); }
void MapWindow::quitProgram() { frame_.quitProgram(); }

void MapWindow::saveMap() { save(); }
void MapWindow::saveMapAs() { saveAs(); }

bool MapWindow::save()
{
    if (document_.isNew())
        return saveAs();
    document_.save();
    return true;
}

bool MapWindow::saveAs()
{
    const QString chosen = saveDialog_->choose(this);
    if (chosen.isEmpty())
        return false;
    document_.saveAs(chosen);
    return true;
}

void MapWindow::copyMapToClipboard() { copyToClipboard(document_.map()); }

void MapWindow::closeMap() { close(); }

void MapWindow::undoLastEdit()
{
    const bool available = document_.edit().UndoAvailable;
    document_.UndoLastEdit();
    canvas_->tellOutcome(available ? QStringLiteral("Rückgängig gemacht")
                                   : QStringLiteral("Nichts rückgängig zu machen"));
}

void MapWindow::restoreBorder()
{
    document_.RestoreBorder();
    canvas_->tellOutcome(QStringLiteral("Rand wiederhergestellt"));
}

void MapWindow::pressOnMap(QPoint point)
{
    const QString outcome = outcomeOfPress(state_, document_.map(), point);
    bool done = false;
    runReportingErrors(this, [&] {
        document_.ApplyPress(state_, point);
        done = true;
    });
    if (done)
        canvas_->tellOutcome(outcome);
}

void MapWindow::pointerMovedOverMap(QPoint point)
{
    previewLayer_->setCursor(cursors_.cursor(CursorNumberFor(state_.ModeText())));
    state_.PreviewClearFlag = false;
    const HoverStep step = HoverPreviewStep(state_.PlacementMode, hover_.LastHoverCell, point.x(), point.y());
    switch (step.action) {
    case HoverStep::Action::Keep: return;
    case HoverStep::Action::Redraw:
        previewLayer_->showStamp(state_.CurrentStamp, QPoint(step.drawAt.x, step.drawAt.y));
        break;
    case HoverStep::Action::Clear: previewLayer_->ClearPreview(); break;
    }
    hover_.LastHoverCell = step.hoverCell;
}

void MapWindow::keyMovedOverMap(QPoint point)
{
    // Over the preview layer the pointer moves the preview; beyond it, over
    // a larger map, the map layer takes the movement and nothing follows.
    if (previewLayer_->geometry().contains(point))
        pointerMovedOverMap(point);
    const QRect mark = canvas_->markArea();
    scroll_->ensureVisible(mark.center().x(), mark.center().y(), mark.width() / 2 + kKeyCursorMargin,
                           mark.height() / 2 + kKeyCursorMargin);
}

void MapWindow::previewTimerTick()
{
    if (state_.PreviewClearFlag)
        previewLayer_->ClearPreview();
}

bool MapWindow::mayClose()
{
    if (!document_.edit().Modified || !askToSaveChanges(this, document_.caption()))
        return true;
    // The user asked to keep the map: a failed save keeps the window open,
    // and so does cancelling the save dialog, which would otherwise close
    // unsaved the very map the user wanted saved.
    bool saved = false;
    runReportingErrors(this, [&] { saved = save(); });
    return saved;
}

void MapWindow::closeEvent(QCloseEvent* event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    previewTimer_.stop();
    emit closing(this);
    QMdiSubWindow::closeEvent(event);
}

}  // namespace torvanel
