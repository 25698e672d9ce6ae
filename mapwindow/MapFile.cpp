#include "MapFile.h"

#include "BmpCodec.h"
#include "EditorError.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace torvanel {

namespace {

// Whether a temporary file can be made beside `path`, as the safe write needs.
bool canWriteBeside(const QString& path)
{
    QTemporaryFile probe(QFileInfo(path).absolutePath() + QStringLiteral("/.torvanel-XXXXXX"));
    return probe.open();
}

}  // namespace

void saveMapFile(const Picture& map, const QString& path, OldFileKeeper* keeper)
{
    const std::string shownPath = path.toStdString();
    // A file marked read-only is refused even where the system would let us
    // replace it (as the superuser, or by renaming over it). So is anything
    // but a regular file: a named pipe would be replaced by a file, or, where
    // it is written in place (below), hold the window until something read
    // it; a device would be replaced by a file where we may write its folder.
    const QFileInfo target(path);
    if (target.exists() && (!target.isFile() || !(target.permissions() & QFileDevice::WriteOwner)))
        throw EditorError::cannotCreate(shownPath);

    // A file we may write in a folder we may not (a shared folder) is written
    // in place, as a plain write would; only then can a failing write leave
    // the old map partly overwritten.
    const std::vector<std::uint8_t> bytes = encodeBmp(map.content());
    const bool inPlace = keeper && target.exists() && !canWriteBeside(path);
    if (inPlace)
        keeper->keep(path);
    writeFileSafely({bytes}, path, WhereNoTemporaryFile::WriteInPlace);
    if (inPlace)
        keeper->release(path);
}

void writeFileSafely(const FileParts& parts, const QString& path, WhereNoTemporaryFile inPlace)
{
    const std::string shownPath = path.toStdString();
    QSaveFile file(path);
    file.setDirectWriteFallback(inPlace == WhereNoTemporaryFile::WriteInPlace);
    // Unbuffered, so that every byte reaches the file inside write(), which
    // reports a failure. Buffered, a small map would reach the file only in
    // commit(), which does not report a failing flush and would put the
    // fragment in place of the old map.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EditorError::cannotCreate(shownPath);
    for (const std::span<const std::uint8_t> part : parts) {
        const auto size = static_cast<qint64>(part.size());
        if (file.write(reinterpret_cast<const char*>(part.data()), size) != size)
            throw EditorError::streamWrite();
    }
    if (!file.commit())
        throw EditorError::streamWrite();
}

void openMapFile(Picture& map, const QString& path) { map.LoadFromFile(path.toStdString()); }

}  // namespace torvanel
