#include "RecoveryStore.h"

#include "BmpCodec.h"
#include "EditorError.h"
#include "MapFile.h"
#include "MapWindow.h"
#include "RecoveryRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

namespace torvanel {

namespace {

const QString kLockName = QStringLiteral("lock");
const QString kAsideName = QStringLiteral("beiseite");
const QString kRunPrefix = QStringLiteral("run-");

QString recordName(int key) { return QStringLiteral("map-%1.rec").arg(key); }
QString pictureName(int key, int generation) { return QStringLiteral("map-%1-%2.bmp").arg(key).arg(generation); }

// The lock of a folder: stale only when the program holding it no longer
// runs, never by its age, so that a program running for hours keeps its
// copies.
std::unique_ptr<QLockFile> folderLock(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(folder + u'/' + kLockName);
    lock->setStaleLockTime(0);
    return lock;
}

// Whether the program that locked the folder still runs: a process of the
// lock's id that runs a file of this program's name, also one that an update
// replaced meanwhile (the system adds "(deleted)" to its name), which a
// comparison of whole names would take for gone and so steal its copies.
// Where the file cannot be told, any process of that id counts.
bool lockHolderRuns(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return false;
    const QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return running.isEmpty()
        || QFileInfo(running).fileName().startsWith(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

std::vector<std::uint8_t> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// The map a record and its picture file hold, or nothing when either is cut,
// foreign or does not match the other.
std::optional<RecoveredMap> readCopy(const QString& folder, const QString& record, QStringList& files)
{
    const std::optional<RecoveryRecord> read = decodeRecoveryRecord(readWhole(folder + u'/' + record));
    if (!read)
        return std::nullopt;
    const QString picturePath = folder + u'/' + QString::fromStdString(read->pictureFile);
    files.append(QString::fromStdString(read->pictureFile));
    const std::vector<std::uint8_t> bytes = readWhole(picturePath);
    if (bytes.size() != read->pictureSize || recoveryChecksum(bytes) != read->pictureChecksum || bytes.empty())
        return std::nullopt;
    RecoveredMap map{QString::fromStdString(read->caption), QString::fromStdString(read->fileName),
                     QDateTime::fromMSecsSinceEpoch(read->lastChange), Picture()};
    try {
        map.map.LoadFromBytes(bytes);
    } catch (const EditorError&) {
        return std::nullopt;
    }
    return map;
}

}  // namespace

RecoveryStore::RecoveryStore(const QString& folder, FileWrite write, QObject* parent)
    : QObject(parent), folder_(folder),
      write_(write ? std::move(write) : [](std::span<const std::uint8_t> bytes, const QString& path) {
          writeFileSafely(bytes, path, WhereNoTemporaryFile::Refuse);
      })
{
    if (!makeOwnFolder())
        ownFolder_.clear();
}

RecoveryStore::~RecoveryStore()
{
    writer_.drain();
    releaseClaimedCopies();
    if (keep_ || ownFolder_.isEmpty())
        return;
    QDir own(ownFolder_);
    for (const QString& name : own.entryList(QDir::Files | QDir::Hidden))
        if (name != kLockName)
            own.remove(name);
    lock_->unlock();
    QDir().rmdir(ownFolder_);
}

QString RecoveryStore::defaultFolder()
{
    // The base directory specification: a relative value is to be ignored.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/torvanel-edit");
}

bool RecoveryStore::makeOwnFolder()
{
    if (!QDir().mkpath(folder_))
        return false;
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A name no other program has now; a folder that a starting program
    // claims before it is locked is left to it, and another name taken.
    const QString stem = kRunPrefix + QString::number(QCoreApplication::applicationPid()) + u'-'
        + QString::number(QDateTime::currentMSecsSinceEpoch());
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString candidate = folder_ + u'/' + stem + (attempt ? u'-' + QString::number(attempt) : QString());
        if (!QDir().mkdir(candidate))
            continue;
        auto lock = folderLock(candidate);
        if (lock->tryLock(0)) {
            ownFolder_ = candidate;
            lock_ = std::move(lock);
            return true;
        }
    }
    return false;
}

void RecoveryStore::watch(MapWindow& window)
{
    auto& watched = watched_[&window];
    watched = std::make_unique<Watched>();
    watched->window = &window;
    watched->key = nextKey_++;
    watched->timer = std::make_unique<QTimer>();
    watched->timer->setSingleShot(true);
    watched->timer->setInterval(kWriteDelayMs);
    Watched* w = watched.get();
    connect(watched->timer.get(), &QTimer::timeout, this, [this, w] { write(*w); });

    const MapDocument& document = window.document();
    connect(&document, &MapDocument::areaChanged, this, [this, w] { changed(*w, true); });
    connect(&document, &MapDocument::pictureReplaced, this, [this, w] { changed(*w, true); });
    connect(&document, &MapDocument::captionChanged, this, [this, w] { changed(*w, false); });
    connect(&document, &MapDocument::saved, this, [this, w] {
        w->timer->stop();
        remove(w->key);
    });
    // The user agreed to close the window: saved, or "Nein" to its question.
    connect(&window, &MapWindow::closing, this, [this](MapWindow* closing) {
        if (const auto it = watched_.find(closing); it != watched_.end())
            remove(it->second->key);
        forget(closing);
    });
    connect(&window, &QObject::destroyed, this, [this, key = &window] { forget(key); });
    changed(*w, true);
}

void RecoveryStore::forget(MapWindow* window) { watched_.erase(window); }

void RecoveryStore::changed(Watched& watched, bool edited)
{
    if (!watched.window)
        return;
    if (!watched.window->document().edit().Modified) {
        // Opened from a file or not yet edited: nothing to keep.
        return;
    }
    if (edited)
        watched.lastChange = QDateTime::currentMSecsSinceEpoch();
    // Not restarted: while changes go on, a copy is written every second.
    if (!watched.timer->isActive())
        watched.timer->start();
}

void RecoveryStore::write(Watched& watched)
{
    if (!watched.window || !watched.window->document().edit().Modified)
        return;
    if (ownFolder_.isEmpty()) {
        failed();
        return;
    }
    const MapDocument& document = watched.window->document();
    // Encoded here, so that the thread shares nothing with the map, whose
    // next edit would otherwise copy the whole picture.
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(encodeBmp(document.map().content()));
    const QString picture = pictureName(watched.key, ++watched.generation);
    RecoveryRecord record{document.caption().toStdString(),
                          document.fileName().toStdString(),
                          watched.lastChange,
                          picture.toStdString(),
                          bytes->size(),
                          0};
    const QString folder = ownFolder_;
    const int key = watched.key;
    writer_.post([this, folder, key, picture, record, bytes]() mutable {
        try {
            record.pictureChecksum = recoveryChecksum(*bytes);
            write_(*bytes, folder + u'/' + picture);
            // The record names the picture: written last, it is the moment the
            // new copy replaces the old.
            write_(encodeRecoveryRecord(record), folder + u'/' + recordName(key));
        } catch (const EditorError&) {
            QFile::remove(folder + u'/' + picture);
            anyWriteFailed_ = true;
            QMetaObject::invokeMethod(this, &RecoveryStore::failed, Qt::QueuedConnection);
            return;
        }
        QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("map-%1-*.bmp").arg(key)}, QDir::Files))
            if (name != picture)
                dir.remove(name);
    });
}

void RecoveryStore::remove(int key)
{
    if (ownFolder_.isEmpty())
        return;
    const QString folder = ownFolder_;
    writer_.post([folder, key] {
        QDir dir(folder);
        dir.remove(recordName(key));
        for (const QString& name : dir.entryList({QStringLiteral("map-%1-*.bmp").arg(key)}, QDir::Files))
            dir.remove(name);
    });
}

void RecoveryStore::failed()
{
    if (warned_)
        return;
    warned_ = true;
    emit cannotKeepCopies(folder_);
}

bool RecoveryStore::writeAllNow()
{
    anyWriteFailed_ = false;
    bool allWritten = !ownFolder_.isEmpty();
    for (auto& [window, watched] : watched_)
        if (watched->window && watched->window->document().edit().Modified) {
            watched->timer->stop();
            write(*watched);
        }
    writer_.drain();
    return allWritten && !anyWriteFailed_;
}

void RecoveryStore::keepAtEnd()
{
    writeAllNow();
    keep_ = true;
}

LeftCopies RecoveryStore::claimLeftCopies()
{
    LeftCopies left;
    const QDir base(folder_);
    for (const QString& name : base.entryList({kRunPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = base.filePath(name);
        if (folder == ownFolder_)
            continue;
        Claimed claim{folder, folderLock(folder), {}};
        // Held by a program that still runs: its copies are its own.
        if (lockHolderRuns(*claim.lock) || !claim.lock->tryLock(0))
            continue;
        const QDir dir(folder);
        for (const QString& record : dir.entryList({QStringLiteral("*.rec")}, QDir::Files, QDir::Name)) {
            QStringList files{record};
            if (std::optional<RecoveredMap> map = readCopy(folder, record, files)) {
                left.maps.push_back(std::move(*map));
                claim.files.append(files);
                continue;
            }
            // Never opened half and never lost: kept where the user finds it.
            base.mkpath(kAsideName);
            const auto aside
                = [&](const QString& file) { return base.filePath(kAsideName + u'/' + name + u'-' + file); };
            for (const QString& file : files)
                QFile::rename(dir.filePath(file), aside(file));
            left.unreadable.append(aside(record));
        }
        claimed_.push_back(std::move(claim));
    }
    return left;
}

void RecoveryStore::dropClaimedCopies()
{
    for (Claimed& claim : claimed_) {
        QDir dir(claim.folder);
        // Every picture file: also those of a write cut off before its record.
        for (const QString& name : dir.entryList({QStringLiteral("*.rec"), QStringLiteral("*.bmp")}, QDir::Files))
            dir.remove(name);
        claim.lock->unlock();
        QDir().rmdir(claim.folder);
    }
    claimed_.clear();
}

void RecoveryStore::releaseClaimedCopies() { claimed_.clear(); }

}  // namespace torvanel
