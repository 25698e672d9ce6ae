/*
 * Runs one map window: menu commands and pointer events change the map in `edit_`, and mapChanged
 * then brings the map layer, the canvas size and the undo item up to date. The window title
 * doubles as the file name: Save writes to it unless it is still kNewCaption. The hover preview is
 * drawn apart from the map, through the editor state and hover cell that the context hands over by
 * reference. Closing goes through FormClose, which may ask, save and refuse.
 */
#include "TForm2.h"

#include "CloseQuestion.h"
#include "FrameCommands.h"
#include "MapClipboard.h"
#include "MapFile.h"
#include "MapFileDialogs.h"
#include "MapLayers.h"
#include "PreviewFlag.h"
#include "SaveAsName.h"
#include "ScreenCursors.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QScrollArea>

#include <array>

namespace torvanel {

namespace {

using Item = MenuItemSpec<TForm2>;
using K = QKeySequence;

constexpr std::array kKarte{
    Item{"Neu1", "&Neu", K::New, &TForm2::Neu1Click},
    Item{"ffnen1", "Ö&ffnen...", K::Open, &TForm2::ffnen1Click},
    Item{"Speichern1", "&Speichern", K::Save, &TForm2::Speichern1Click},
    Item{"Speichernals1", "Speichern &als...", K::SaveAs, &TForm2::Speichernals1Click},
    Item{"Schlieen1", "S&chließen", K::Close, &TForm2::Schlieen1Click},
    Item{"N1", "-", K::UnknownKey, nullptr},
    Item{"Beenden1", "&Beenden", K::Quit, &TForm2::Beenden1Click},
};
constexpr std::array kBearbeiten{
    Item{"Rckgngig1", "&Rückgängig", K::Undo, &TForm2::Rckgngig1Click},
    Item{"InZwischenablagekopieren1", "In &Zwischenablage kopieren", K::Copy, &TForm2::InZwischenablagekopieren1Click},
    Item{"Randwiederherstellen1", "Rand &wiederherstellen", K::UnknownKey, &TForm2::Randwiederherstellen1Click},
};
constexpr std::array kMenus{
    MenuSpec<TForm2>{"Karte1", "&Karte", 0, kKarte},
    MenuSpec<TForm2>{"Bearbeiten1", "&Bearbeiten", 1, kBearbeiten},
};

// In milliseconds: a preview can outlast the setting of PreviewClearFlag by about half a second.
constexpr int kTimerInterval = 500;

}  // namespace

TForm2::TForm2(const MapWindowContext& context, QWidget* parent)
    : QMdiSubWindow(parent), state_(context.state), hover_(context.hover), cursors_(context.cursors),
      frame_(context.frame), SavePictureDialog1(context.dialogs.makeSavePictureDialog())
{
    setObjectName(QStringLiteral("TForm2"));
    // An accepted close deletes the window, so it must be created with new, and pointers to it
    // must be dropped when `closing` is emitted.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kNewCaption);
    menus_ = buildMenus<TForm2>(kMenus, this);
    Rckgngig1 = action(QStringLiteral("Rckgngig1"));
    Rckgngig1->setEnabled(false);

    // The window's own surface: the scroll area's background and the canvas
    // that carries the layers. Scroll bars appear when the window is smaller.
    scroll_ = new QScrollArea;
    scroll_->setBackgroundRole(QPalette::Button);
    auto* canvas = new QWidget;
    canvas->setBackgroundRole(QPalette::Button);
    canvas->setAutoFillBackground(true);
    MDIImage = new MapLayer(canvas);
    Image1 = new PreviewLayer(canvas);
    // The upper layer gets the pointer first. The map layer receives presses only where a larger
    // map reaches beyond the preview layer.
    Image1->raise();
    scroll_->setWidget(canvas);
    setWidget(scroll_);
    for (QWidget* surface : {static_cast<QWidget*>(scroll_->viewport()), canvas})
        setPreviewFlagOnPointerMovement(surface, false, state_);

    connect(MDIImage, &MapLayer::pressed, this, &TForm2::MDIImageMouseDown);
    connect(Image1, &PreviewLayer::pressed, this, &TForm2::MDIImageMouseDown);
    connect(Image1, &PreviewLayer::moved, this, &TForm2::Image1MouseMove);
    connect(&Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    Timer1.start(kTimerInterval);

    // Needs both layers and the canvas in place, since it reads the canvas back from the scroll
    // area.
    mapChanged();
    FormCreate();
}

// The hover cell belongs to the context, so this reset reaches whoever else shares it.
void TForm2::FormCreate()
{
    edit_.Modified = false;
    hover_.LastHoverCell = {0, 0};
}

void TForm2::mapChanged()
{
    MDIImage->setPicture(edit_.map);
    // The layers span the larger of the map and the preview layer.
    QWidget* canvas = scroll_->widget();
    // The map layer must have its new size by now. A map of 1000 x 500 under the 880 x 656 preview
    // layer gives a canvas of 1000 x 656.
    canvas->resize(MDIImage->size().expandedTo(Image1->size()));
    Rckgngig1->setEnabled(edit_.UndoAvailable);
}

void TForm2::LoadMapFile(const QString& path)
{
    // Made absolute because the title is later the path that Save writes to, which must not depend
    // on the working directory.
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    // When this throws, the layers and the title are still those of the previous map.
    openMapFile(edit_.map, fullPath);
    mapChanged();
    setWindowTitle(fullPath);
}

void TForm2::Neu1Click() { frame_.Neu1Click(); }
void TForm2::ffnen1Click() { frame_.ffnen1Click(); }
void TForm2::Beenden1Click() { frame_.Beenden1Click(); }

void TForm2::Speichern1Click() { Save(); }
void TForm2::Speichernals1Click() { SaveAs(); }

bool TForm2::Save()
{
    if (windowTitle() == kNewCaption)
        return SaveAs();
    saveMapFile(edit_.map, windowTitle());
    edit_.Modified = false;
    return true;
}

bool TForm2::SaveAs()
{
    const QString chosen = SavePictureDialog1->choose(this);
    if (chosen.isEmpty())
        return false;
    // "a" becomes "a.bmp" and "A.BMP" becomes "A.BMP.bmp", while "a.bmp.old" stays as it is.
    const QString name = SaveAsFileName(chosen);
    saveMapFile(edit_.map, name);
    // The title and Modified change only after the write succeeded; a throw leaves the old name
    // and the unsaved mark.
    setWindowTitle(name);
    edit_.Modified = false;
    return true;
}

void TForm2::InZwischenablagekopieren1Click() { copyToClipboard(edit_.map); }

void TForm2::Schlieen1Click() { close(); }

void TForm2::Rckgngig1Click()
{
    if (!edit_.UndoAvailable)
        return;
    edit_.UndoLastEdit();
    mapChanged();
}

void TForm2::Randwiederherstellen1Click()
{
    edit_.RestoreBorder();
    mapChanged();
}

void TForm2::MDIImageMouseDown(QPoint point)
{
    runReportingErrors(this, [&] { edit_.ApplyPress(state_, point.x(), point.y()); });
    // Runs after a reported error too, so the layer shows whatever the press left in the map.
    mapChanged();
}

void TForm2::Image1MouseMove(QPoint point)
{
    Image1->setCursor(cursors_.cursor(CursorNumberFor(state_.ModeText())));
    // Cleared before the step is worked out, so that a movement ending in Keep also stops the
    // timer from wiping the preview.
    state_.PreviewClearFlag = false;
    const HoverStep step = HoverPreviewStep(state_.PlacementMode, hover_.LastHoverCell, point.x(), point.y());
    switch (step.action) {
    case HoverStep::Action::Keep:
        return;
    case HoverStep::Action::Redraw:
        Image1->showStamp(state_.CurrentStamp, QPoint(step.drawAt.x, step.drawAt.y));
        break;
    case HoverStep::Action::Clear:
        Image1->ClearPreview();
        break;
    }
    // Keep returned above, so the stored cell changes only along with the preview.
    hover_.LastHoverCell = step.hoverCell;
}

void TForm2::Timer1Timer()
{
    // The flag is not reset here; further ticks find the layer empty and ClearPreview returns at
    // once.
    if (state_.PreviewClearFlag)
        Image1->ClearPreview();
}

bool TForm2::FormClose()
{
    // An unmodified map skips the question, and declining to save lets the window close with the
    // changes dropped.
    if (!edit_.Modified || !askToSaveChanges(this, windowTitle()))
        return true;
    // The user asked to keep the map: a failed save keeps the window open,
    // and so does cancelling the save dialog, which would otherwise close
    // unsaved the very map the user wanted saved.
    bool saved = false;
    runReportingErrors(this, [&] { saved = Save(); });
    return saved;
}

void TForm2::closeEvent(QCloseEvent* event)
{
    if (!FormClose()) {
        event->ignore();
        return;
    }
    Timer1.stop();
    // Emitted while the window is still whole, before the base class handles the close.
    emit closing(this);
    QMdiSubWindow::closeEvent(event);
}

}  // namespace torvanel
