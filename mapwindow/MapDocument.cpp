#include "MapDocument.h"

#include "MapFile.h"
#include "PictureImage.h"
#include "SaveAsName.h"

#include <QFileInfo>

namespace torvanel {

template <typename Change> void MapDocument::change(Change&& run)
{
    const bool undoAvailableBefore = edit_.UndoAvailable;
    try {
        run();
    } catch (...) {
        // What the change wrote before it failed is on the map all the same.
        tellChange(undoAvailableBefore);
        throw;
    }
    tellChange(undoAvailableBefore);
}

void MapDocument::tellChange(bool undoAvailableBefore)
{
    if (edit_.contentReplaced())
        emit pictureReplaced(edit_.map());
    else
        emit areaChanged(edit_.map(), pixelRect(edit_.changedArea()));
    if (edit_.UndoAvailable != undoAvailableBefore)
        emit undoAvailableChanged(edit_.UndoAvailable);
}

void MapDocument::ApplyPress(EditorState& state, QPoint point)
{
    change([&] { edit_.ApplyPress(state, point.x(), point.y()); });
}

void MapDocument::RestoreBorder()
{
    change([&] { edit_.RestoreBorder(); });
}

void MapDocument::UndoLastEdit()
{
    if (edit_.UndoAvailable)
        change([&] { edit_.UndoLastEdit(); });
}

MapFileContent MapDocument::readMapFile(const QString& path)
{
    MapFileContent file{Picture(), QFileInfo(path).absoluteFilePath()};
    openMapFile(file.map, file.fullPath);
    return file;
}

void MapDocument::takeMapFile(const MapFileContent& file)
{
    change([&] { edit_.replaceMap(file.map); });
    setFileName(file.fullPath);
}

void MapDocument::restoreUnsaved(const Picture& map, const QString& fileName)
{
    change([&] { edit_.restoreUnsaved(map); });
    setFileName(fileName);
}

void MapDocument::save()
{
    saveMapFile(edit_.map(), fileName_, keeper_);
    edit_.markSaved();
    emit saved();
}

void MapDocument::saveAs(const QString& chosen)
{
    const QString name = SaveAsFileName(chosen);
    saveMapFile(edit_.map(), name, keeper_);
    setFileName(name);
    edit_.markSaved();
    emit saved();
}

void MapDocument::setFileName(const QString& fullPath)
{
    const QString before = caption();
    fileName_ = fullPath;
    if (caption() != before)
        emit captionChanged(caption());
}

}  // namespace torvanel
