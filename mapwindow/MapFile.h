#pragma once

#include "Picture.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace torvanel {

// Keeps a copy of a file that a save must write in place, for as long as the
// file may be partly written, so that a save cut off midway (a kill, a power
// cut) loses nothing: `keep` before the write, `release` once the file is
// whole and synced. A write that fails keeps the copy.
class OldFileKeeper {
public:
    virtual ~OldFileKeeper() = default;
    // Throws EditorError when no copy can be made.
    virtual void keep(const QString& path) = 0;
    virtual void release(const QString& path) = 0;
};

// Writes the map picture as a bitmap file. The bytes go to a temporary file
// beside the target, which replaces the target only once everything has been
// written, so a failing save never destroys the map saved before. Where the
// folder is not writable but the file is, the file is written in place,
// with the old file kept by `keeper` while it is written; a save that
// `keeper` cannot secure is refused as a file that cannot be created.
// Without a keeper a write failing midway there may leave it partly written.
// Throws EditorError: "Datei %s kann nicht erstellt werden" when the file
// cannot be created (bad path, read-only file, no access, a name that is
// taken by a folder, a named pipe or a device), and
// "Stream-Write-Fehler" when writing fails midway.
void saveMapFile(const Picture& map, const QString& path, OldFileKeeper* keeper = nullptr);

// The safe write under both: the parts, one after the other, go to a
// temporary file beside `path` that replaces it once all are written and
// synced. With `inPlace` a file we may write in a folder we may not is
// written in place. Throws EditorError as above.
enum class WhereNoTemporaryFile { Refuse, WriteInPlace };
using FileParts = std::vector<std::span<const std::uint8_t>>;
void writeFileSafely(const FileParts& parts, const QString& path, WhereNoTemporaryFile inPlace);

// Reads a bitmap file into the picture; on failure the picture is unchanged.
void openMapFile(Picture& map, const QString& path);

}  // namespace torvanel
