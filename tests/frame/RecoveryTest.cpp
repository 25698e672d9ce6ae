// The recovery copies of unsaved maps: written a moment after the changes,
// removed on save, "Nein" and a normal end, kept from a program that still
// runs, offered at the next start, and an unwritable folder told once.
#include "BmpCodec.h"
#include "FileFixture.h"
#include "LeftCopiesQuestion.h"
#include "MapRecovery.h"
#include "RecoveryRecord.h"
#include "RecoveryStore.h"

#include "EditorError.h"
#include "MapFile.h"

#include <QDirIterator>
#include <QMessageBox>

#include <atomic>

namespace torvanel::testing {
namespace {

// Every file under the folder, by its path below it.
QStringList filesBelow(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

QStringList copiesBelow(const QString& folder)
{
    QStringList copies;
    for (const QString& file : filesBelow(folder))
        if (file.endsWith(QStringLiteral(".bmp")) && !file.startsWith(QStringLiteral("beiseite/")))
            copies << file;
    return copies;
}

std::vector<std::uint8_t> bytesOf(const MapWindow* window) { return encodeBmp(window->document().map().content()); }

class Recovery : public FileFixture {
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        ASSERT_TRUE(stateDir.isValid());
        startStore();
    }
    void TearDown() override
    {
        FileFixture::TearDown();
        store.reset();
    }

    // The store of the running program, writing through `write` when given.
    void startStore(RecoveryStore::FileWrite write = {})
    {
        store = std::make_unique<RecoveryStore>(folder(), [this, write](const FileParts& parts, const QString& path) {
            ++writes;
            if (write)
                write(parts, path);
            else
                writeFileSafely(parts, path, WhereNoTemporaryFile::Refuse);
        });
        keepMapsForRecovery(*frame, *store);
    }
    // The program ends as a kill would end it: its copies stay, its lock is
    // no longer held.
    void killProgram()
    {
        store->keepAtEnd();
        store.reset();
    }
    // The next start: a frame and store anew on the same state folder, with
    // the start question answered by the steps.
    void startAgain(std::deque<ModalAnswerer::Step> answersToQuestion)
    {
        frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame = std::make_unique<MainFrame>(state, std::make_unique<ScriptedDialogs>(answers));
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        startStore();
        ModalAnswerer answerer(std::move(answersToQuestion));
        offerLeftCopies(*frame, *store);
        EXPECT_TRUE(answerer.allStepsTaken());
        EXPECT_EQ(answerer.unanswered, QStringList());
    }
    QString folder() const { return stateDir.filePath(QStringLiteral("torvanel-edit")); }
    // Waits until the copies below the state folder are as many as asked.
    ::testing::AssertionResult copiesSoon(int count)
    {
        if (QTest::qWaitFor([&] { return copiesBelow(folder()).size() == count; }, 5000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << copiesBelow(folder()).join(u' ').toStdString();
    }
    static ModalAnswerer::Step escape()
    {
        return [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); };
    }

    QTemporaryDir stateDir;
    std::unique_ptr<RecoveryStore> store;
    std::atomic<int> writes = 0;
    const QString kRestore = QStringLiteral("Wiederherstellen");
    const QString kDiscard = QStringLiteral("Verwerfen");
};

TEST_F(Recovery, ABurstOfPressesIsWrittenOnceAfterItAndNotOnThePress)
{
    MapWindow* map = newMap();
    for (int i = 0; i < 6; ++i)
        press(map, QPoint(100 + 40 * i, 100));
    EXPECT_EQ(writes, 0) << "nothing is written on the press itself";
    ASSERT_TRUE(copiesSoon(1));
    QTest::qWait(RecoveryStore::kWriteDelayMs * 2);
    EXPECT_EQ(writes, 1) << "the burst is written once";

    // A later change is written again, replacing the copy rather than adding one.
    press(map, QPoint(400, 300));
    ASSERT_TRUE(QTest::qWaitFor([&] { return writes == 2; }, 5000));
    EXPECT_TRUE(copiesSoon(1));
}

TEST_F(Recovery, AMapThatIsNotModifiedHasNoCopy)
{
    const QString file = write("karte.bmp", encodeBmp(frame->CreateMapWindow()->document().map().content()));
    frame->openMapFiles({file});
    QTest::qWait(RecoveryStore::kWriteDelayMs * 2);
    EXPECT_EQ(copiesBelow(folder()), QStringList());
}

TEST_F(Recovery, CopiesGoOnSaveOnNeinAndAtANormalEnd)
{
    const QString file = write("karte.bmp", encodeBmp(MapEditState().map().content()));
    frame->openMapFiles({file});
    MapWindow* saved = frame->mapWindows().front();
    MapWindow* refused = newMap();
    MapWindow* leftOpen = newMap();
    for (MapWindow* map : {saved, refused, leftOpen})
        press(map);
    ASSERT_TRUE(copiesSoon(3));

    saved->saveMap();
    EXPECT_TRUE(copiesSoon(2)) << "saved";
    {
        ModalAnswerer answerer({click(kNein)});
        refused->close();
    }
    EXPECT_TRUE(copiesSoon(1)) << "closed with \"Nein\"";
    const QString own = store->ownFolder();
    EXPECT_TRUE(QDir(own).exists());
    store.reset();
    EXPECT_FALSE(QDir(own).exists()) << "a normal end leaves nothing";
    EXPECT_EQ(filesBelow(folder()), QStringList());
}

TEST_F(Recovery, CopiesOfARunningProgramAreNeitherOfferedNorRemoved)
{
    press(newMap());
    ASSERT_TRUE(copiesSoon(1));
    // A second program on the same state folder, started meanwhile.
    RecoveryStore second(folder());
    const LeftCopies left = second.claimLeftCopies();
    EXPECT_TRUE(left.empty());
    second.dropClaimedCopies();
    EXPECT_TRUE(copiesSoon(1));
}

TEST_F(Recovery, RestoredMapsHaveTheirCaptionFileNameAndPictureAndAreModifiedWithNothingToUndo)
{
    const QString file = write("gruft.bmp", encodeBmp(MapEditState().map().content()));
    const QByteArray fileBefore = contents(file);
    frame->openMapFiles({file});
    MapWindow* named = frame->mapWindows().front();
    MapWindow* fresh = newMap();
    press(named, QPoint(120, 120));
    press(fresh, QPoint(300, 200));
    const std::vector<std::uint8_t> namedBytes = bytesOf(named), freshBytes = bytesOf(fresh);
    ASSERT_TRUE(copiesSoon(2));
    killProgram();

    QStringList asked;
    startAgain({click(kRestore, &asked)});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Diese Karten wurden nicht gespeichert, als das Programm "
                                                   "zuletzt endete:\n")));
    EXPECT_TRUE(asked[0].contains(QFileInfo(file).absoluteFilePath())) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("New*"))) << asked[0].toStdString();

    ASSERT_EQ(frame->mapWindows().size(), 2u);
    std::map<QString, MapWindow*> byCaption;
    for (MapWindow* w : frame->mapWindows())
        byCaption[w->windowTitle()] = w;
    ASSERT_EQ(byCaption.count(QFileInfo(file).absoluteFilePath()), 1u);
    ASSERT_EQ(byCaption.count(QStringLiteral("New*")), 1u);
    MapWindow* restoredNamed = byCaption[QFileInfo(file).absoluteFilePath()];
    MapWindow* restoredFresh = byCaption[QStringLiteral("New*")];
    EXPECT_EQ(bytesOf(restoredNamed), namedBytes);
    EXPECT_EQ(bytesOf(restoredFresh), freshBytes);
    EXPECT_EQ(restoredNamed->document().fileName(), QFileInfo(file).absoluteFilePath());
    EXPECT_TRUE(restoredFresh->document().isNew());
    for (MapWindow* w : {restoredNamed, restoredFresh}) {
        EXPECT_TRUE(w->editState().Modified);
        EXPECT_FALSE(w->editState().UndoAvailable);
        EXPECT_FALSE(w->action(QStringLiteral("Rckgngig1"))->isEnabled());
    }
    EXPECT_EQ(contents(file), fileBefore) << "the recovery never touches the original file";
    // The copies now belong to this program; the old program's are gone.
    EXPECT_EQ(copiesBelow(folder()).size(), 2);
    for (const QString& copy : copiesBelow(folder()))
        EXPECT_TRUE(copy.startsWith(QDir(folder()).relativeFilePath(store->ownFolder()))) << copy.toStdString();

    restoredNamed->saveMap();
    EXPECT_EQ(contents(file), asBytes(namedBytes)) << "\"Speichern\" writes the original file";
    EXPECT_TRUE(copiesSoon(1));
}

TEST_F(Recovery, ACopyBroughtBackKeepsTheTimeOfItsLastChange)
{
    // A copy a program left at 14:05 and no longer holds a lock on.
    const QString left = folder() + QStringLiteral("/run-1-1");
    ASSERT_TRUE(QDir().mkpath(left));
    const std::vector<std::uint8_t> bitmap = encodeBmp(MapEditState().map().content());
    const QDateTime at(QDate(2027, 1, 4), QTime(14, 5));
    const std::vector<std::uint8_t> trailer = recoveryTrailer({"New*", "", at.toMSecsSinceEpoch()}, bitmap);
    QFile copy(left + QStringLiteral("/map-1.bmp"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(asBytes(bitmap) + asBytes(trailer));
    copy.close();

    QStringList asked;
    startAgain({click(kRestore, &asked)});
    ASSERT_EQ(frame->mapWindows().size(), 1u);
    EXPECT_FALSE(QDir(left).exists()) << "the old folder goes once the copy is this program's";
    killProgram();
    startAgain({click(kRestore, &asked)});
    ASSERT_EQ(asked.size(), 2);
    for (const QString& text : asked)
        EXPECT_TRUE(text.endsWith(QStringLiteral("\nNew*   04.01.2027 14:05"))) << text.toStdString();
}

struct QuestionCase {
    const char* name;
    std::vector<const char*> answers;  // button texts; "Escape" for the key
    bool restored;
};

class RecoveryQuestion : public Recovery, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(RecoveryQuestion, ClosingTheQuestionAsksAgainBeforeDiscarding)
{
    press(newMap());
    ASSERT_TRUE(copiesSoon(1));
    killProgram();
    std::deque<ModalAnswerer::Step> steps;
    for (const char* answer : GetParam().answers)
        steps.push_back(QString::fromUtf8(answer) == QStringLiteral("Escape") ? escape()
                                                                              : click(QString::fromUtf8(answer)));
    startAgain(std::move(steps));
    EXPECT_EQ(frame->mapWindows().size(), GetParam().restored ? 1u : 0u);
    EXPECT_TRUE(copiesSoon(GetParam().restored ? 1 : 0));
    store.reset();
    startAgain({});
    EXPECT_TRUE(frame->mapWindows().empty()) << "a discarded or restored copy is not offered again";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RecoveryQuestion,
    ::testing::Values(QuestionCase{"Restore", {"Wiederherstellen"}, true},
                      QuestionCase{"Discard", {"Verwerfen"}, false},
                      QuestionCase{"EscapeThenDiscard", {"Escape", "Verwerfen"}, false},
                      QuestionCase{"EscapeThenBackThenRestore", {"Escape", "Zurück", "Wiederherstellen"}, true},
                      QuestionCase{"EscapeTwiceThenRestore", {"Escape", "Escape", "Wiederherstellen"}, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Recovery, UnreadableCopiesAreListedAndPutAsideAndTheReadableOnesRestored)
{
    MapWindow* a = newMap();
    MapWindow* b = newMap();
    MapWindow* c = newMap();
    for (MapWindow* map : {a, b, c})
        press(map);
    ASSERT_TRUE(copiesSoon(3));
    const QString own = store->ownFolder();
    killProgram();

    // The first map's copy cut off, the second's garbage, the third whole.
    QDir ownDir(own);
    const QStringList copies = ownDir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    ASSERT_EQ(copies.size(), 3);
    QFile::resize(ownDir.filePath(copies[0]), QFileInfo(ownDir.filePath(copies[0])).size() / 2);
    {
        QFile garbage(ownDir.filePath(copies[1]));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(300, '\x5a'));
    }

    QStringList asked;
    startAgain({click(kRestore, &asked)});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].count(QStringLiteral("nicht lesbar")), 2) << asked[0].toStdString();
    EXPECT_EQ(frame->mapWindows().size(), 1u) << "nothing opened half";
    const QStringList aside = QDir(folder() + QStringLiteral("/beiseite")).entryList(QDir::Files);
    EXPECT_EQ(aside.size(), 2);
    for (const QString& file : aside)
        EXPECT_TRUE(asked[0].contains(file)) << file.toStdString();
}

TEST_F(Recovery, AFolderThatCannotBeWrittenIsToldOnceAndEditingGoesOn)
{
    frame.reset();
    frame = std::make_unique<MainFrame>(state, std::make_unique<ScriptedDialogs>(answers));
    frame->show();
    startStore([](const FileParts&, const QString&) { throw EditorError::streamWrite(); });
    int told = 0;
    QObject::connect(store.get(), &RecoveryStore::cannotKeepCopies, [&](const QString& where) {
        ++told;
        EXPECT_EQ(where, folder());
    });
    const std::string modeText = state.ModeText();
    MapWindow* map = newMap();
    for (int i = 0; i < 3; ++i) {
        press(map, QPoint(100 + 40 * i, 100));
        ASSERT_TRUE(QTest::qWaitFor([&] { return writes >= 1 + i; }, 5000));
        QTest::qWait(RecoveryStore::kWriteDelayMs / 2);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return told == 1; }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(told, 1) << "one warning per run";
    int warnings = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            ++warnings;
            EXPECT_TRUE(box->text().contains(folder())) << box->text().toStdString();
            EXPECT_EQ(box->windowModality(), Qt::NonModal) << "editing goes on";
            box->close();
        }
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(map->editState().Modified);
    EXPECT_EQ(state.ModeText(), modeText) << "the status bar tells the mode, not the failure";
    EXPECT_EQ(copiesBelow(folder()), QStringList()) << "no half-written copy stays";
}

TEST_F(Recovery, ALogoutAsksAsBeendenDoesOrKeepsTheCopiesWhereNoQuestionMayBeAsked)
{
    MapWindow* map = newMap();
    press(map);
    // No question allowed: the copy is written at once, not a second later,
    // and stays after the end.
    EXPECT_TRUE(mayEndSession(*frame, *store, false));
    EXPECT_EQ(copiesBelow(folder()).size(), 1);
    EXPECT_EQ(frame->mapWindows().size(), 1u) << "nothing closed";
    store.reset();
    EXPECT_EQ(copiesBelow(folder()).size(), 1) << "kept for the next start";

    startAgain({click(kRestore)});
    ASSERT_EQ(frame->mapWindows().size(), 1u);
    // Questions allowed: those of "Beenden"; "Nein" lets the map go.
    QStringList asked;
    {
        ModalAnswerer answerer({click(kNein, &asked)});
        EXPECT_TRUE(mayEndSession(*frame, *store, true));
    }
    EXPECT_EQ(asked, QStringList{QStringLiteral("Änderungen an New* speichern?")});
    EXPECT_TRUE(frame->mapWindows().empty());
    EXPECT_TRUE(copiesSoon(0));
}

TEST_F(Recovery, AnOldFileKeptForASaveInPlaceIsOfferedWhenTheSaveWasCutOff)
{
    const QString file = write("Karte.bmp", encodeBmp(MapEditState().map().content()));
    const QByteArray old = contents(file);
    // Released once written: nothing stays.
    store->keep(file);
    EXPECT_TRUE(copiesSoon(1));
    store->release(file);
    EXPECT_TRUE(copiesSoon(0));

    // Cut off by a kill, or failed, which a normal end leaves in place too.
    store->keep(file);
    QFile::resize(file, 100);
    store.reset();
    startAgain({click(kRestore)});
    ASSERT_EQ(frame->mapWindows().size(), 1u);
    const MapWindow* restored = frame->mapWindows().front();
    EXPECT_EQ(restored->document().fileName(), QFileInfo(file).absoluteFilePath());
    EXPECT_TRUE(restored->editState().Modified);
    EXPECT_EQ(asBytes(bytesOf(restored)), old) << "the file as it was before the save";
}

TEST_F(Recovery, AnOldFileThatCannotBeKeptRefusesTheSave)
{
    store.reset();
    startStore([](const FileParts&, const QString&) { throw EditorError::streamWrite(); });
    const QString file = write("Karte.bmp", encodeBmp(MapEditState().map().content()));
    try {
        store->keep(file);
        ADD_FAILURE() << "kept";
    } catch (const EditorError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Datei ") + file + QStringLiteral(" kann nicht erstellt werden"));
    }
}

TEST(LeftCopiesText, ListsEachMapWithItsLastChangeInGermanForm)
{
    LeftCopies left;
    left.maps.push_back({QStringLiteral("/home/anna/Gruft.bmp"), QStringLiteral("/home/anna/Gruft.bmp"),
                         QDateTime(QDate(2027, 1, 4), QTime(14, 5, 59)), Picture()});
    left.maps.push_back({QStringLiteral("New*"), QString(), QDateTime(QDate(2026, 12, 31), QTime(9, 0)), Picture()});
    EXPECT_EQ(leftCopiesText(left),
              QStringLiteral("Diese Karten wurden nicht gespeichert, als das Programm zuletzt endete:\n"
                             "\n/home/anna/Gruft.bmp   04.01.2027 14:05"
                             "\nNew*   31.12.2026 09:00"));
}

}  // namespace
}  // namespace torvanel::testing
