// The commands of the soak, each as the user gives it, with what it must do
// worked out on the model first.

#include "Soak.h"

#include "EditorError.h"
#include "FurnitureKinds.h"
#include "MainToolBar.h"
#include "MapLayers.h"
#include "MapWindow.h"
#include "PaletteEntries.h"
#include "RecoveryStore.h"

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

namespace torvanel::soak {

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void click(QWidget* widget, QPoint at, Qt::MouseButton button)
{
    sendMouse(widget, QEvent::MouseButtonPress, at, button, button);
    sendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

std::string where(QPoint at) { return std::to_string(at.x()) + ", " + std::to_string(at.y()); }

struct MenuItem {
    const char* name;
    int weight;
};

// Every item of the frame's and the map windows' menus, "Rückgängig" also
// while it is disabled.
constexpr std::array kMenuItems{
    MenuItem{"Neu1", 8},
    MenuItem{"ffnen1", 10},
    MenuItem{"Speichern1", 10},
    MenuItem{"Speichernals1", 8},
    MenuItem{"Schlieen1", 6},
    MenuItem{"Beenden1", 1},
    MenuItem{"Rckgngig1", 12},
    MenuItem{"InZwischenablagekopieren1", 3},
    MenuItem{"Randwiederherstellen1", 6},
    MenuItem{"Benutzen1", 2},
    MenuItem{"Nebeneinander1", 2},
    MenuItem{"berlappend1", 2},
    MenuItem{"AlleFensterschlieen1", 2},
    MenuItem{"Symboleanordnen1", 1},
    MenuItem{"berTorvanelEdit1", 1},
};

constexpr std::size_t kEnoughWindows = 8;

}  // namespace

void Soak::step()
{
    switch (random_.weighted({30, 8, 5, 4, 14, 22, 6, 3, 7, 2, 1})) {
    case 0: return pressOnMap();
    case 1: return hoverOverMap();
    case 2: return doubleClickOnMap();
    case 3: return dragOutOfMap();
    case 4: return chooseInPaletteOrToolBar();
    case 5: return menuCommand();
    case 6: return windowCommand();
    case 7: return moveOverFrame();
    case 8: return overlayCommand();
    case 9: return changeFiles();
    default: return rareCommand();
    }
}

MapWindow* Soak::windowToWorkOn()
{
    const std::vector<MapWindow*>& windows = program_->frame().mapWindows();
    if (windows.empty())
        return nullptr;
    MapWindow* window = windows[static_cast<std::size_t>(random_.below(static_cast<int>(windows.size())))];
    if (window->isMinimized())
        window->showNormal();
    program_->frame().mdiArea()->setActiveSubWindow(window);
    return window;
}

// A press lands on the layer under the pointer: the preview layer, the map
// where a larger map reaches beyond it, or the bare canvas, which does nothing.
void Soak::pressOnMap()
{
    MapWindow* window = windowToWorkOn();
    if (!window)
        return menuCommand();
    QWidget* canvas = window->previewLayer()->parentWidget();
    const QPoint at(random_.below(canvas->width()), random_.below(canvas->height()));
    QWidget* layer = canvas->childAt(at);
    const auto button = random_.oneOf({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
    note("press at " + where(at) + (layer ? " on " + layer->objectName().toStdString() : " beside the map"));
    if (layer)
        expectPress(window, layer->mapFrom(canvas, at));
    click(layer ? layer : canvas, layer ? layer->mapFrom(canvas, at) : at, button);
}

// A double click as X delivers it: the second press comes as the
// double-click event, and each is a press of its own.
void Soak::doubleClickOnMap()
{
    MapWindow* window = windowToWorkOn();
    if (!window)
        return menuCommand();
    PreviewLayer* layer = window->previewLayer();
    const QPoint at(random_.below(layer->width()), random_.below(layer->height()));
    note("double click at " + where(at));
    expectPress(window, at);
    expectPress(window, at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        sendMouse(layer, type, at, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton);
    }
}

// Far outside the window: coordinates a drag brings, up to the ends of the
// int range.
QPoint Soak::farPoint()
{
    auto along = [this](int size) {
        switch (random_.weighted({6, 3, 1})) {
        case 0: return random_.between(-3000, size + 3000);
        case 1: return random_.between(-1'000'000, 1'000'000);
        default:
            return random_.chance(0.5) ? std::numeric_limits<int>::min() + random_.below(64)
                                       : std::numeric_limits<int>::max() - random_.below(64);
        }
    };
    return {along(880), along(656)};
}

// With a button held after a press on the map, the layer keeps the pointer
// wherever it goes, and a second button pressed out there is a press on the
// layer too.
void Soak::dragOutOfMap()
{
    MapWindow* window = windowToWorkOn();
    if (!window)
        return menuCommand();
    PreviewLayer* layer = window->previewLayer();
    const QPoint start(random_.below(layer->width()), random_.below(layer->height()));
    note("drag from " + where(start));
    expectPress(window, start);
    sendMouse(layer, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QPoint at = start;
    for (int moves = random_.between(1, 5); moves > 0; --moves) {
        at = farPoint();
        sendMouse(layer, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    if (random_.chance(0.5)) {
        note("right button pressed at " + where(at));
        expectPress(window, at);
        ++figures_.farPresses;
        sendMouse(layer, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        sendMouse(layer, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::LeftButton);
    }
    sendMouse(layer, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void Soak::hoverOverMap()
{
    MapWindow* window = windowToWorkOn();
    if (!window)
        return moveOverFrame();
    PreviewLayer* layer = window->previewLayer();
    note("pointer over the map");
    for (int moves = random_.between(1, 6); moves > 0; --moves)
        sendMouse(layer, QEvent::MouseMove, QPoint(random_.below(layer->width()), random_.below(layer->height())),
                  Qt::NoButton, Qt::NoButton);
}

void Soak::moveOverFrame()
{
    MainFrame& frame = program_->frame();
    QWidget* controls[] = {&frame, frame.centralWidget(), frame.statusBar(), program_->paletteControl("Image9"),
                           program_->toolButton("ToolButton3")};
    QWidget* over = controls[random_.below(static_cast<int>(std::size(controls)))];
    note("pointer over " + over->objectName().toStdString());
    sendMouse(over, QEvent::MouseMove, QPoint(random_.below(over->width()), random_.below(over->height())),
              Qt::NoButton, Qt::NoButton);
}

void Soak::chooseInPaletteOrToolBar()
{
    ++figures_.selections;
    EditorState& state = model_->state;
    QWidget* control = nullptr;
    switch (random_.weighted({10, 5, 3, 2, 3})) {
    case 0: {
        const auto entries = paletteEntries();
        const PaletteEntry& entry = entries[static_cast<std::size_t>(random_.below(static_cast<int>(entries.size())))];
        control = program_->paletteControl(entry.place.objectName);
        state.SelectPiece(entry.artwork, entry.mode);
        break;
    }
    case 1: {
        // The buttons, not the separator between them.
        const ToolButtonRow* row = nullptr;
        while (!row || row->glyph < 0)
            row = &kToolButtons[static_cast<std::size_t>(random_.below(static_cast<int>(kToolButtons.size())))];
        control = program_->toolButton(row->objectName);
        switch (row->action) {
        case ToolAction::Piece: state.SelectPiece(row->artwork, PlacementMode::Stamp); break;
        case ToolAction::Correction: state.SelectCorrection(); break;
        case ToolAction::Fill: state.SelectFill(); break;
        }
        break;
    }
    case 2: {
        const auto kind = static_cast<std::size_t>(random_.below(static_cast<int>(kFurnitureKinds.size())));
        control = program_->paletteControl(kFurnitureKinds[kind].place.objectName);
        state.FurnitureKind = static_cast<std::uint8_t>(kind);
        state.FurnitureView = 1;
        break;
    }
    case 3: {
        const int view = random_.between(1, kFurnitureViews);
        control = program_->paletteControl("Button" + std::to_string(view));
        state.FurnitureView = static_cast<std::uint8_t>(view);
        break;
    }
    default:
        control = program_->paletteControl("BitBtn1");
        state.SelectPiece(furnitureArtwork(state.FurnitureKind, state.FurnitureView), PlacementMode::Stamp);
        break;
    }
    note("click on " + control->objectName().toStdString());
    program_->showPageOf(control);
    QTest::mouseClick(control, Qt::LeftButton);
}

void Soak::menuCommand()
{
    std::array<int, kMenuItems.size()> weights{};
    std::transform(kMenuItems.begin(), kMenuItems.end(), weights.begin(), [](const MenuItem& m) { return m.weight; });
    QString name = QString::fromLatin1(kMenuItems[static_cast<std::size_t>(random_.weighted(weights))].name);
    // A user with many maps open closes some before making more.
    if (program_->frame().mapWindows().size() >= kEnoughWindows
        && (name == QStringLiteral("Neu1") || name == QStringLiteral("ffnen1")))
        name = QStringLiteral("Schlieen1");
    QAction* item = program_->menuBarItem(name);
    if (!item)
        return;  // an item of a map window's menu while none is open
    MapWindow* owner = nullptr;
    for (MapWindow* window : program_->frame().mapWindows())
        if (window->action(name) == item)
            owner = window;
    note("menu item " + name.toStdString() + (owner ? " of " + owner->windowTitle().toStdString() : ""));
    ++figures_.menuCommands;

    if (name == QStringLiteral("Neu1")) {
        arriving_.emplace_back();
    } else if (name == QStringLiteral("ffnen1")) {
        expectOpen();
    } else if (name == QStringLiteral("Speichern1")) {
        expectSave(modelOf(owner));
    } else if (name == QStringLiteral("Speichernals1")) {
        expectSaveAs(modelOf(owner));
    } else if (name == QStringLiteral("Schlieen1")) {
        if (expectClose(owner))
            closing_.push_back(owner);
    } else if (name == QStringLiteral("Beenden1")) {
        programEnds_ = expectCloseAll();
    } else if (name == QStringLiteral("Rckgngig1")) {
        // Disabled while there is nothing to undo, and then it does nothing.
        if (modelOf(owner).edit.UndoAvailable)
            modelOf(owner).edit.UndoLastEdit();
    } else if (name == QStringLiteral("Randwiederherstellen1")) {
        modelOf(owner).edit.RestoreBorder();
    } else if (name == QStringLiteral("AlleFensterschlieen1")) {
        expectCloseAll();
    } else if (name == QStringLiteral("Benutzen1")) {
        model_->overlayShown = true;
    } else if (name == QStringLiteral("berTorvanelEdit1")) {
        user_.expectAboutWindow();
    }
    item->trigger();
}

void Soak::windowCommand()
{
    MapWindow* window = windowToWorkOn();
    if (!window)
        return menuCommand();
    switch (random_.below(4)) {
    case 0: note("minimise " + window->windowTitle().toStdString()); return window->showMinimized();
    case 1: note("maximise " + window->windowTitle().toStdString()); return window->showMaximized();
    case 2: note("restore " + window->windowTitle().toStdString()); return window->showNormal();
    default:
        note("close box of " + window->windowTitle().toStdString());
        if (expectClose(window))
            closing_.push_back(window);
        window->close();
    }
}

void Soak::overlayCommand()
{
    if (!model_->overlayShown) {
        note("menu item Benutzen1");
        model_->overlayShown = true;
        return program_->menuBarItem(QStringLiteral("Benutzen1"))->trigger();
    }
    switch (random_.weighted({5, 4, 1})) {
    case 0: {
        const QString chosen = files_.fileToOpen(random_);
        note("overlay loads " + (chosen.isEmpty() ? std::string("nothing") : chosen.toStdString()));
        user_.expectFileDialog(FileDialog::OpenOverlay, chosen);
        if (!chosen.isEmpty()) {
            // The name stays even when the file cannot be read.
            model_->overlayFile = chosen;
            try {
                Picture preview;
                preview.LoadFromFile(chosen.toStdString());
                model_->takeOverEnabled = true;
            } catch (const EditorError& error) {
                expectError(error);
            }
        }
        ++figures_.overlayLoads;
        QTest::mouseClick(program_->overlayButton("ToolButton1"), Qt::LeftButton);
        return;
    }
    case 1:
        note("overlay takes over " + model_->overlayFile.toStdString());
        if (model_->takeOverEnabled) {
            // Read afresh: the file may have changed since it was loaded.
            try {
                model_->state.SelectUserPicture(model_->overlayFile.toStdString());
                ++figures_.takeOvers;
            } catch (const EditorError& error) {
                expectError(error);
            }
        }
        QTest::mouseClick(program_->overlayButton("ToolButton3"), Qt::LeftButton);
        return;
    default:
        note("overlay closed");
        model_->overlayShown = false;
        program_->overlay().close();
    }
}

void Soak::killAndRestart()
{
    note("the program is killed two seconds after the last change, and started again");
    QTest::qWait(2000 + RecoveryStore::kWriteDelayMs / 4);
    struct Unsaved {
        Picture map;
        QString fileName;
    };
    std::vector<Unsaved> unsaved;
    for (const auto& [window, map] : model_->maps)
        if (map.edit.Modified)
            unsaved.push_back({map.edit.map(), map.fileName});
    program_->kill();
    program_.reset();
    model_ = std::make_unique<Model>();
    if (!unsaved.empty()) {
        // "Wiederherstellen" by its key, or after Escape and "Zurück" to the
        // second question, which Escape answers.
        const QString title = QStringLiteral("Torvanel - Editor");
        const QString question
            = QStringLiteral("Diese Karten wurden nicht gespeichert, als das Programm zuletzt endete:\n");
        if (random_.chance(0.5)) {
            user_.expectMessageBoxStartingWith(title, question, BoxAnswer::Escape);
            user_.expectMessageBox(
                title, QStringLiteral("Die nicht gespeicherten Karten werden gelöscht. Wirklich verwerfen?"),
                BoxAnswer::Escape);
        }
        user_.expectMessageBoxStartingWith(title, question, BoxAnswer::Return);
    }
    program_ = std::make_unique<Program>(user_);
    ++figures_.programs;
    ++figures_.kills;
    // Each unsaved map comes back as it was, modified, in a window of its own.
    for (MapWindow* window : program_->frame().mapWindows()) {
        const auto same = std::find_if(unsaved.begin(), unsaved.end(), [&](const Unsaved& u) {
            return u.fileName == window->document().fileName()
                && !difference(window->document().map().content(), u.map.content());
        });
        if (same == unsaved.end()) {
            ADD_FAILURE() << "a map came back that was not left unsaved: " << window->windowTitle().toStdString();
            continue;
        }
        MapModel& map = model_->maps[window];
        map.edit.restoreUnsaved(same->map);
        map.fileName = same->fileName;
        unsaved.erase(same);
        ++figures_.mapsRecovered;
    }
    for (const Unsaved& lost : unsaved)
        ADD_FAILURE() << "an unsaved map older than two seconds was lost: "
                      << (lost.fileName.isEmpty() ? std::string("New*") : lost.fileName.toStdString());
}

void Soak::changeFiles()
{
    ++figures_.fileChanges;
    note(files_.changeSomething(random_).toStdString());
}

void Soak::rareCommand()
{
    if (random_.chance(0.04))
        return killAndRestart();
    if (random_.chance(0.5)) {
        note("close box of the frame");
        programEnds_ = expectCloseAll();
        program_->frame().close();
    } else {
        // Long enough for every map window's preview timer to tick.
        note("the user waits");
        QTest::qWait(600);
    }
}

}  // namespace torvanel::soak
