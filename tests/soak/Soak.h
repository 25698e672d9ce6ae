#pragma once

// One seeded run of random commands against the whole program, as a user
// gives them: presses, menu commands, the palette, the tool bar and the
// rotation selector, the overlay window, files good and bad, answers of
// every kind. After each command the rules are checked that must always
// hold; the first command that breaks one fails the test.

#include "SoakFiles.h"
#include "SoakModel.h"
#include "SoakProgram.h"
#include "SoakRandom.h"
#include "SoakUser.h"

#include <QPoint>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace torvanel {
class EditorError;
}

namespace torvanel::soak {

// What runs did, for the report of a long one.
struct Figures {
    long steps = 0, programs = 0, presses = 0, farPresses = 0, menuCommands = 0, selections = 0, opened = 0,
         openFailed = 0, saved = 0, saveFailed = 0, saveCancelled = 0, questions = 0, errorsShown = 0, overlayLoads = 0,
         takeOvers = 0, windowsClosed = 0, fileChanges = 0, kills = 0, mapsRecovered = 0;
    std::size_t mostWindows = 0;

    void add(const Figures& other);
    std::string report() const;
};

class Soak {
public:
    explicit Soak(std::uint64_t seed);
    ~Soak();

    // Runs up to `steps` commands and stops at the first that breaks a rule.
    // Returns whether every one kept them.
    bool run(int steps);
    const Figures& figures() const { return figures_; }
    // The latest commands, oldest first, one a line.
    std::string trace() const;

private:
    // A fresh program, as after the last one ended.
    void start();
    void step();
    // Brings the model in step with what the command did to the windows:
    // new ones, closed ones, the program's end.
    void afterCommand();
    void note(const std::string& what);

    // The commands.
    void pressOnMap();
    void doubleClickOnMap();
    void dragOutOfMap();
    void hoverOverMap();
    void moveOverFrame();
    void chooseInPaletteOrToolBar();
    void menuCommand();
    void windowCommand();
    void overlayCommand();
    void changeFiles();
    void rareCommand();
    // The program killed once every change is two seconds old, and started
    // again on its recovery copies.
    void killAndRestart();

    // What a command does, worked out on the model before the program does
    // it: the dialogs and boxes that come with their answers, and the maps.
    // Each returns whether its part succeeded.
    void expectPress(MapWindow* window, QPoint at);
    void expectOpen();
    bool expectSave(MapModel& map);
    bool expectSaveAs(MapModel& map);
    bool expectWrite(MapModel& map, const QString& path);
    bool expectClose(MapWindow* window);
    bool expectCloseAll();
    void expectError(const EditorError& error);

    // A map window to work on, active and not minimised; null when none is open.
    MapWindow* windowToWorkOn();
    MapModel& modelOf(MapWindow* window) { return model_->maps.at(window); }
    QPoint farPoint();

    // The rules, after every command.
    void check();
    void checkSavedFiles();
    void checkWindows();
    void checkEditorState();

    Random random_;
    Files files_;
    User user_;
    std::unique_ptr<Model> model_;
    std::unique_ptr<Program> program_;

    // The current command's expected effects on the windows and files.
    std::vector<MapModel> arriving_;
    std::vector<MapWindow*> closing_;
    bool programEnds_ = false;
    std::map<QString, Bitmap> written_;        // file: the map it must read back as
    std::map<QString, QByteArray> untouched_;  // file: its bytes before a failed save

    Figures figures_;
    std::deque<std::string> trace_;
};

}  // namespace torvanel::soak
