#include "Soak.h"

#include "EditorError.h"
#include "ErrorReporter.h"
#include "MapWindow.h"
#include "WaitFor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

namespace torvanel::soak {

namespace {

constexpr std::size_t kTraceLength = 30;

}  // namespace

Soak::Soak(std::uint64_t seed) : random_(seed) { start(); }

Soak::~Soak() = default;

void Soak::start()
{
    program_.reset();
    model_ = std::make_unique<Model>();
    program_ = std::make_unique<Program>(user_);
    ++figures_.programs;
}

bool Soak::run(int steps)
{
    for (int i = 0; i < steps; ++i) {
        ++figures_.steps;
        step();
        afterCommand();
        check();
        if (::testing::Test::HasFailure())
            return false;
    }
    return true;
}

void Soak::note(const std::string& what)
{
    trace_.push_back("step " + std::to_string(figures_.steps) + ": " + what);
    if (trace_.size() > kTraceLength)
        trace_.pop_front();
}

std::string Soak::trace() const
{
    std::string text;
    for (const std::string& line : trace_)
        text += line + "\n";
    return text;
}

void Soak::afterCommand()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    for (MapWindow* window : closing_)
        model_->maps.erase(window);
    figures_.windowsClosed += static_cast<long>(closing_.size());
    closing_.clear();

    std::vector<MapWindow*> fresh;
    for (MapWindow* window : program_->frame().mapWindows())
        if (!model_->maps.contains(window))
            fresh.push_back(window);
    if (fresh.size() == arriving_.size()) {
        for (std::size_t i = 0; i < fresh.size(); ++i)
            model_->maps.emplace(fresh[i], std::move(arriving_[i]));
    } else {
        ADD_FAILURE() << fresh.size() << " map windows are new or did not close, " << arriving_.size()
                      << " should be new";
    }
    arriving_.clear();
    figures_.mostWindows = std::max(figures_.mostWindows, model_->maps.size());

    if (programEnds_) {
        programEnds_ = false;
        EXPECT_TRUE(testing::hiddenSoon(&program_->frame())) << "the program ends";
        note("the program has ended and starts again");
        start();
    }
}

void Soak::expectPress(MapWindow* window, QPoint at)
{
    modelOf(window).edit.ApplyPress(model_->state, at.x(), at.y());
    ++figures_.presses;
}

void Soak::expectError(const EditorError& error)
{
    user_.expectMessageBox(kApplicationTitle, QString::fromStdString(messageForDisplay(error.what())),
                           random_.oneOf({BoxAnswer::Ok, BoxAnswer::Escape, BoxAnswer::CloseBox}));
    ++figures_.errorsShown;
}

void Soak::expectOpen()
{
    const QString chosen = files_.fileToOpen(random_);
    user_.expectFileDialog(FileDialog::OpenMap, chosen);
    note("the user opens " + (chosen.isEmpty() ? std::string("nothing") : chosen.toStdString()));
    if (chosen.isEmpty())
        return;
    // The window comes first, blank, and stays so when the file cannot be read.
    MapModel& map = arriving_.emplace_back();
    const QString path = QFileInfo(chosen).absoluteFilePath();
    try {
        Picture opened;
        opened.LoadFromFile(path.toStdString());
        map.edit.replaceMap(opened);
        map.fileName = path;
        ++figures_.opened;
    } catch (const EditorError& error) {
        expectError(error);
        ++figures_.openFailed;
    }
}

bool Soak::expectSave(MapModel& map)
{
    if (map.fileName.isEmpty())
        return expectSaveAs(map);
    return expectWrite(map, map.fileName);
}

bool Soak::expectSaveAs(MapModel& map)
{
    const QString typed = files_.nameToSave(random_);
    user_.expectFileDialog(FileDialog::SaveMap, typed);
    note("the user saves as " + (typed.isEmpty() ? std::string("nothing") : typed.toStdString()));
    if (typed.isEmpty()) {
        ++figures_.saveCancelled;
        return false;
    }
    const QString name = typed.contains(QStringLiteral(".bmp")) ? typed : typed + QStringLiteral(".bmp");
    if (!expectWrite(map, name))
        return false;
    map.fileName = name;
    return true;
}

bool Soak::expectWrite(MapModel& map, const QString& path)
{
    if (Files::refusesWrite(path)) {
        expectError(EditorError::cannotCreate(path.toStdString()));
        QFile before(path);
        if (!written_.contains(path) && before.open(QIODevice::ReadOnly))
            untouched_[path] = before.readAll();
        ++figures_.saveFailed;
        return false;
    }
    written_[path] = map.edit.map().content();
    map.edit.markSaved();
    ++figures_.saved;
    return true;
}

bool Soak::expectClose(MapWindow* window)
{
    MapModel& map = modelOf(window);
    if (!map.edit.Modified)
        return true;
    const BoxAnswer answer
        = random_.oneOf({BoxAnswer::Ja, BoxAnswer::Nein, BoxAnswer::Return, BoxAnswer::Escape, BoxAnswer::CloseBox});
    user_.expectMessageBox(QStringLiteral("Bestätigung"),
                           QStringLiteral("Änderungen an ") + map.caption() + QStringLiteral(" speichern?"), answer);
    ++figures_.questions;
    // "Ja" keeps a map whose save fails or whose save dialog is cancelled.
    return (answer != BoxAnswer::Ja && answer != BoxAnswer::Return) || expectSave(map);
}

bool Soak::expectCloseAll()
{
    // The least recently active first.
    const std::vector<MapWindow*> windows = program_->frame().mapWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (!expectClose(*it))
            return false;
        closing_.push_back(*it);
    }
    return true;
}

}  // namespace torvanel::soak
