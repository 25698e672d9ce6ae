#pragma once

#include "MapFile.h"
#include "Picture.h"
#include "RecoveryWriter.h"

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace torvanel {

class MapWindow;

// A map found in the recovery copies of a program that no longer runs.
struct RecoveredMap {
    QString caption;
    QString fileName;
    QDateTime lastChange;
    Picture map;
};

// What a program that no longer runs left behind: the maps that can be
// brought back, and where each copy that cannot be read was put aside.
struct LeftCopies {
    std::vector<RecoveredMap> maps;
    QStringList unreadable;
    bool empty() const { return maps.empty() && unreadable.empty(); }
};

// Keeps a recovery copy of every modified map of this program in a folder
// of its own under the program's state folder, locked while the program
// runs: the picture as a bitmap file with a record of its caption, file name
// and last change behind it, written safely by a thread of its own. A copy is
// written a second after the first change that follows the last write, so
// a burst of presses writes once and no change is older than that when a
// copy is written; it goes when the map is saved or closed, and everything
// goes at a normal end. The copies of programs that no longer run are found
// by their stale locks.
class RecoveryStore : public QObject, public OldFileKeeper {
    Q_OBJECT
public:
    static constexpr int kWriteDelayMs = 1000;
    // How bytes reach a file: the program's safe write, or a stand-in that
    // fails as a full disk would. Throws EditorError when it cannot write.
    using FileWrite = std::function<void(const FileParts&, const QString&)>;

    // `folder`: the program's state folder, made with mode 700 if missing.
    explicit RecoveryStore(const QString& folder, FileWrite write = {}, QObject* parent = nullptr);
    // A normal end removes this program's copies, unless `keepAtEnd` said
    // otherwise.
    ~RecoveryStore() override;

    // $XDG_STATE_HOME/torvanel-edit, or ~/.local/state/torvanel-edit.
    static QString defaultFolder();

    const QString& folder() const { return folder_; }
    // This program's own folder in it; empty when it could not be made.
    const QString& ownFolder() const { return ownFolder_; }

    // Follows the window's map from now on.
    void watch(MapWindow& window);
    // The window's map was last changed then, not now: a map brought back
    // keeps the time of its last change.
    void lastChangedAt(const MapWindow& window, const QDateTime& when);

    // Locks the folders of programs that no longer run and reads their
    // copies; unreadable ones are moved aside into the folder "beiseite".
    // Copies of a program still running are never touched.
    LeftCopies claimLeftCopies();
    // Removes what claimLeftCopies read (restored or discarded), or leaves
    // it for the next start.
    void dropClaimedCopies();
    void releaseClaimedCopies();

    // Writes the copy of every modified map now and returns once written.
    // Returns whether every write succeeded.
    bool writeAllNow();
    // A copy of a map file that a save writes in place, offered at the next
    // start like any copy until `release`; throws EditorError ("Datei ...
    // kann nicht erstellt werden") when it cannot be made.
    void keep(const QString& path) override;
    void release(const QString& path) override;

    // The program ends as a kill ends it: nothing is written or removed from
    // now on, so what the copies hold is what the next start finds. For a
    // program that stands in for one killed without a word.
    void abandon();

    // The program may end without its questions: the copies are written now
    // and those of maps still unsaved at the end stay for the next start.
    void keepAtEnd();

signals:
    // Once per run, the first time a copy cannot be written.
    void cannotKeepCopies(const QString& folder);

private:
    struct Watched {
        QPointer<MapWindow> window;
        int key = 0;
        std::int64_t lastChange = 0;
        bool changedSinceWrite = false;
        std::unique_ptr<QTimer> timer;
    };

    void changed(Watched& watched, bool edited);
    void write(Watched& watched);
    void remove(int key);
    void forget(MapWindow* window);
    void failed();
    bool makeOwnFolder();
    QString ownPath(const QString& name) const { return ownFolder_ + u'/' + name; }

    QString folder_;
    QString ownFolder_;
    FileWrite write_;
    std::unique_ptr<QLockFile> lock_;
    std::map<MapWindow*, std::unique_ptr<Watched>> watched_;
    int nextKey_ = 1;
    int nextKept_ = 1;
    std::map<QString, QString> kept_;
    bool keep_ = false;
    bool warned_ = false;
    std::atomic<bool> anyWriteFailed_ = false;

    struct Claimed {
        QString folder;
        std::unique_ptr<QLockFile> lock;
        QStringList files;
    };
    std::vector<Claimed> claimed_;

    // Last member: its thread ends before what its jobs use.
    RecoveryWriter writer_;
};

}  // namespace torvanel
