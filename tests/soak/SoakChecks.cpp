// The rules that hold after every command of the soak.

#include "Soak.h"

#include "EditorError.h"
#include "MapLayers.h"
#include "MapWindow.h"
#include "QStringPrinting.h"
#include "WaitFor.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace torvanel::soak {

void Soak::check()
{
    for (const QString& surprise : user_.takeSurprises())
        ADD_FAILURE() << surprise.toStdString();
    checkSavedFiles();
    checkWindows();
    checkEditorState();
}

namespace {

// The map as its file holds it. A file may list more colours than its pixels
// can index; the writer keeps only those that they can, as other programs
// refuse more.
Bitmap asWritten(Bitmap map)
{
    if (map.indexed() && map.colourTable.size() > (std::size_t{1} << map.bitsPerPixel))
        map.colourTable.resize(std::size_t{1} << map.bitsPerPixel);
    return map;
}

}  // namespace

// A saved file reads back as the map that was saved, and a save that failed
// left the file that was there as it was.
void Soak::checkSavedFiles()
{
    for (const auto& [path, map] : written_) {
        Picture saved;
        try {
            saved.LoadFromFile(path.toStdString());
        } catch (const EditorError& error) {
            ADD_FAILURE() << "the map saved as " << path.toStdString() << " does not read back: " << error.what();
            continue;
        }
        if (const auto d = difference(saved.content(), asWritten(map)))
            ADD_FAILURE() << "the map saved as " << path.toStdString() << " reads back otherwise: " << *d;
    }
    for (const auto& [path, bytes] : untouched_) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
            << "a failed save changed " << path.toStdString();
    }
    written_.clear();
    untouched_.clear();
}

void Soak::checkWindows()
{
    MainFrame& frame = program_->frame();
    EXPECT_TRUE(testing::shownSoon(&frame)) << "the program runs";
    const std::vector<MapWindow*>& windows = frame.mapWindows();
    std::set<const MapWindow*> shown(windows.begin(), windows.end()), modelled;
    for (const auto& [window, map] : model_->maps)
        modelled.insert(window);
    if (shown != modelled || shown.size() != windows.size()) {
        ADD_FAILURE() << "the program has " << windows.size() << " map windows, the model " << modelled.size();
        return;
    }
    for (MapWindow* window : windows) {
        const MapModel& expected = modelOf(window);
        const MapEditState& edit = window->editState();
        const std::string name = expected.caption().toStdString();
        EXPECT_EQ(window->windowTitle(), expected.caption());
        EXPECT_EQ(edit.Modified, expected.edit.Modified) << name << ": Modified";
        // "Rückgängig" is enabled exactly when the window's undo is available.
        EXPECT_EQ(window->action(QStringLiteral("Rckgngig1"))->isEnabled(), edit.UndoAvailable) << name;
        EXPECT_EQ(edit.UndoAvailable, expected.edit.UndoAvailable) << name << ": undo available";
        // The map equals its presses and commands replayed on the core.
        if (const auto d = difference(edit.map().content(), expected.edit.map().content()))
            ADD_FAILURE() << name << ": the map differs from the core's: " << *d;
        // And so does what "Rückgängig" would bring back.
        if (expected.edit.UndoAvailable) {
            if (const auto d = difference(edit.UndoCopy().content(), expected.edit.UndoCopy().content()))
                ADD_FAILURE() << name << ": the undo copy differs from the core's: " << *d;
        }
        if (edit.map().Width() > 0 && edit.map().Height() > 0) {
            EXPECT_EQ(window->mapLayer()->size(), QSize(edit.map().Width(), edit.map().Height()))
                << name << ": the map is shown at its size";
        }
    }
}

void Soak::checkEditorState()
{
    const EditorState& shown = program_->state();
    const EditorState& expected = model_->state;
    EXPECT_EQ(static_cast<int>(shown.PlacementMode), static_cast<int>(expected.PlacementMode)) << "the mode";
    EXPECT_EQ(shown.ModeText(), expected.ModeText());
    EXPECT_EQ(shown.FurnitureKind, expected.FurnitureKind);
    EXPECT_EQ(shown.FurnitureView, expected.FurnitureView);
    if (const auto d = difference(shown.CurrentStamp.content(), expected.CurrentStamp.content()))
        ADD_FAILURE() << "the stamp differs from the core's: " << *d;

    OverlayWindow& overlay = program_->overlay();
    EXPECT_TRUE(model_->overlayShown ? testing::shownSoon(&overlay) : testing::hiddenSoon(&overlay));
    EXPECT_EQ(program_->overlayButton("ToolButton3")->isEnabled(), model_->takeOverEnabled) << "Bild übernehmen";
}

void Figures::add(const Figures& o)
{
    steps += o.steps;
    programs += o.programs;
    kills += o.kills;
    mapsRecovered += o.mapsRecovered;
    presses += o.presses;
    farPresses += o.farPresses;
    menuCommands += o.menuCommands;
    selections += o.selections;
    opened += o.opened;
    openFailed += o.openFailed;
    saved += o.saved;
    saveFailed += o.saveFailed;
    saveCancelled += o.saveCancelled;
    questions += o.questions;
    errorsShown += o.errorsShown;
    overlayLoads += o.overlayLoads;
    takeOvers += o.takeOvers;
    windowsClosed += o.windowsClosed;
    fileChanges += o.fileChanges;
    mostWindows = std::max(mostWindows, o.mostWindows);
}

std::string Figures::report() const
{
    std::ostringstream r;
    r << steps << " commands in " << programs << " program runs: " << presses << " presses (" << farPresses
      << " far outside), " << menuCommands << " menu commands, " << selections << " pieces and tools chosen, " << opened
      << " maps opened and " << openFailed << " refused, " << saved << " saves, " << saveFailed << " failed and "
      << saveCancelled << " cancelled, " << questions << " questions on closing, " << windowsClosed
      << " windows closed, at most " << mostWindows << " open, " << errorsShown << " error messages, " << overlayLoads
      << " overlay loads, " << takeOvers << " pictures taken over, " << fileChanges
      << " files changed under the program, " << kills << " kills with " << mapsRecovered << " maps recovered";
    return r.str();
}

}  // namespace torvanel::soak
