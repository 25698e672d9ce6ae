#pragma once

// The soak's folder: pictures of every format the editor reads, crafted bad
// files, the maps the soak saves, and places where saving fails. Between
// commands the soak changes files under the program's feet.

#include "SoakRandom.h"

#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace torvanel::soak {

class Files {
public:
    Files();

    // A file for "Öffnen..." or the overlay window: a saved map, a good
    // picture, a bad or missing one, or a freshly mangled copy of a good one.
    // Empty: the user cancels.
    QString fileToOpen(Random& random);
    // A name as the user types it into the save dialog: mostly good places,
    // some where the file cannot be created. Empty: the user cancels.
    QString nameToSave(Random& random);
    // Makes a saved map read-only or writable again, deletes or garbles one,
    // or takes away or brings back the folder of the maps. Returns what it did.
    QString changeSomething(Random& random);

    // Whether writing a map to `path` must fail: a folder, a file marked
    // read-only, or a folder that is not there.
    static bool refusesWrite(const QString& path);

private:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString write(const QString& name, const std::vector<std::uint8_t>& bytes) const;
    QString mangledCopy(Random& random) const;
    std::vector<QString> savedMaps() const;

    QTemporaryDir dir_;
    QString maps_;  // where most maps are saved
    std::vector<QString> good_, bad_;
    std::vector<QString> mangleable_;  // the good files that hold a byte to mangle
};

}  // namespace torvanel::soak
