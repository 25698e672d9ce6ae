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

QString copyName(int key) { return QStringLiteral("map-%1.bmp").arg(key); }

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

// The map a copy holds, or nothing when it is cut, foreign or damaged.
std::optional<RecoveredMap> readCopy(const QString& path)
{
    const std::vector<std::uint8_t> bytes = readWhole(path);
    const std::optional<RecoveryCopy> copy = readRecoveryCopy(bytes);
    if (!copy)
        return std::nullopt;
    RecoveredMap map{QString::fromStdString(copy->record.caption), QString::fromStdString(copy->record.fileName),
                     QDateTime::fromMSecsSinceEpoch(copy->record.lastChange), Picture()};
    try {
        map.map.LoadFromBytes(copy->bitmap);
    } catch (const EditorError&) {
        return std::nullopt;
    }
    if (map.map.content().empty())
        return std::nullopt;
    return map;
}

}  // namespace

RecoveryStore::RecoveryStore(const QString& folder, FileWrite write, QObject* parent)
    : QObject(parent), folder_(folder),
      write_(write ? std::move(write) : [](const FileParts& parts, const QString& path) {
          writeFileSafely(parts, path, WhereNoTemporaryFile::Refuse);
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
    QStringList keptFiles{kLockName};
    for (const auto& [file, copy] : kept_)
        keptFiles.append(QFileInfo(copy).fileName());
    // The copy of a file whose write in place failed stays: the file may be
    // partly written.
    for (const QString& name : own.entryList(QDir::Files | QDir::Hidden))
        if (!keptFiles.contains(name))
            own.remove(name);
    lock_->unlock();
    QDir().rmdir(ownFolder_);
}

QString RecoveryStore::defaultFolder()
{
    // As the desktop's folder rules have it, a relative value counts as unset.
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

void RecoveryStore::lastChangedAt(const MapWindow& window, const QDateTime& when)
{
    if (const auto it = watched_.find(const_cast<MapWindow*>(&window)); it != watched_.end()) {
        it->second->lastChange = when.toMSecsSinceEpoch();
        it->second->changedSinceWrite = false;
    }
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
    // The time is taken when the copy is written, at most a second later:
    // the question shows it to the minute, and a press reads no clock.
    watched.changedSinceWrite |= edited;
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
    if (watched.changedSinceWrite) {
        watched.lastChange = QDateTime::currentMSecsSinceEpoch();
        watched.changedSinceWrite = false;
    }
    // Encoded here, so that the thread shares nothing with the map, whose
    // next edit would otherwise copy the whole picture.
    auto bitmap = std::make_shared<const std::vector<std::uint8_t>>(encodeBmp(document.map().content()));
    const RecoveryRecord record{document.caption().toStdString(), document.fileName().toStdString(),
                                watched.lastChange};
    const QString path = ownPath(copyName(watched.key));
    writer_.post([this, path, record, bitmap] {
        try {
            const std::vector<std::uint8_t> trailer = recoveryTrailer(record, *bitmap);
            write_({*bitmap, trailer}, path);
        } catch (const EditorError&) {
            anyWriteFailed_ = true;
            QMetaObject::invokeMethod(this, &RecoveryStore::failed, Qt::QueuedConnection);
        }
    });
}

void RecoveryStore::remove(int key)
{
    if (ownFolder_.isEmpty())
        return;
    // After any write still to come for that map.
    writer_.post([path = ownPath(copyName(key))] { QFile::remove(path); });
}

void RecoveryStore::keep(const QString& path)
{
    const QFileInfo file(path);
    QFile old(path);
    if (ownFolder_.isEmpty() || !old.open(QIODevice::ReadOnly))
        throw EditorError::cannotCreate(path.toStdString());
    const QByteArray bytes = old.readAll();
    const std::span<const std::uint8_t> bitmap(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                               static_cast<std::size_t>(bytes.size()));
    const RecoveryRecord record{file.absoluteFilePath().toStdString(), file.absoluteFilePath().toStdString(),
                                file.lastModified().toMSecsSinceEpoch()};
    const QString copy = ownPath(QStringLiteral("old-%1.bmp").arg(nextKept_++));
    // Here and now: the file is written only once its copy is whole.
    try {
        write_({bitmap, recoveryTrailer(record, bitmap)}, copy);
    } catch (const EditorError&) {
        throw EditorError::cannotCreate(path.toStdString());
    }
    kept_[path] = copy;
}

void RecoveryStore::release(const QString& path)
{
    if (const auto it = kept_.find(path); it != kept_.end()) {
        QFile::remove(it->second);
        kept_.erase(it);
    }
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

void RecoveryStore::abandon()
{
    watched_.clear();
    keep_ = true;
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
    for (const QString& folderName :
         base.entryList({kRunPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = base.filePath(folderName);
        if (folder == ownFolder_)
            continue;
        Claimed claim{folder, folderLock(folder), {}};
        // Held by a program that still runs: its copies are its own.
        if (lockHolderRuns(*claim.lock) || !claim.lock->tryLock(0))
            continue;
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name)) {
            if (std::optional<RecoveredMap> map = readCopy(dir.filePath(name))) {
                left.maps.push_back(std::move(*map));
                claim.files.append(name);
                continue;
            }
            // Never opened half and never lost: kept where the user finds it.
            base.mkpath(kAsideName);
            const QString aside = base.filePath(kAsideName + u'/' + folderName + u'-' + name);
            if (QFile::rename(dir.filePath(name), aside))
                left.unreadable.append(aside);
        }
        claimed_.push_back(std::move(claim));
    }
    return left;
}

void RecoveryStore::dropClaimedCopies()
{
    for (Claimed& claim : claimed_) {
        QDir dir(claim.folder);
        for (const QString& name : claim.files)
            dir.remove(name);
        claim.lock->unlock();
        QDir().rmdir(claim.folder);
    }
    claimed_.clear();
}

void RecoveryStore::releaseClaimedCopies() { claimed_.clear(); }

}  // namespace torvanel
