/*
 * Checks what happens to modified maps when a window, or the whole program, is closed: which
 * question appears, in what order, and what each answer does to the file and the window. A message
 * box blocks the call that opens it, so a ModalAnswerer is set up before the closing starts and
 * plays its steps while the box is up. Boxes beyond those steps end up in its `unanswered` list,
 * which thus shows both error messages and surplus questions. Names for the save dialog are queued
 * beforehand in `answers.save`.
 */
#include "FileFixture.h"

#include "CloseQuestion.h"

#include <QMdiArea>
#include <QPushButton>
#include <QScreen>

#include <functional>
#include <set>

namespace torvanel::testing {
namespace {

using CloseQuestion = FileFixture;

TEST(CloseQuestionText, NamesTheCaption)
{
    // The caption goes into the question unaltered, whether it is the mark of a map never saved or
    // a full path with its slashes.
    EXPECT_EQ(closeQuestionText(QStringLiteral("New*")), QStringLiteral("Änderungen an New* speichern?"));
    EXPECT_EQ(closeQuestionText(QStringLiteral("/home/sl/Karten/Gruft.bmp")),
              QStringLiteral("Änderungen an /home/sl/Karten/Gruft.bmp speichern?"));
}

TEST_F(CloseQuestion, BoxAsksInGermanDefaultsToJaAndEscapeAnswersNein)
{
    MapWindow* map = newMap();
    press(map);
    // Filled while the box is open and compared after it has closed, because trigger() returns
    // only when the question has been answered.
    struct {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        QString defaultButton, escapeButton;
        QPoint centre, screenCentre;
    } seen;
    ModalAnswerer answerer({[&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text();
        // The order of a message box's buttons depends on the platform's style; sorted, it is Ja,
        // Nein everywhere.
        seen.buttons.sort();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
        seen.centre = box->frameGeometry().center();
        seen.screenCentre = box->screen()->geometry().center();
        // The box has to be closed from in here, or the trigger() below would go on waiting.
        QTest::keyClick(box, Qt::Key_Escape);
    }});
    item(map, "Schlieen1")->trigger();

    EXPECT_EQ(seen.title, QStringLiteral("Bestätigung"));
    EXPECT_EQ(seen.text, QStringLiteral("Änderungen an New* speichern?"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, (QStringList{kJa, kNein}));
    EXPECT_EQ(seen.defaultButton, kJa);
    EXPECT_EQ(seen.escapeButton, kNein);
    // Halving odd widths and heights can shift a centre by a pixel in each direction, hence the
    // allowance of 2.
    EXPECT_LE((seen.centre - seen.screenCentre).manhattanLength(), 2) << "centred on the screen, not on the frame";
    EXPECT_TRUE(answerer.unanswered.isEmpty());
    EXPECT_TRUE(frame->mapWindows().empty()) << "Escape answers \"Nein\": the map goes unsaved";
    EXPECT_TRUE(filesInFolder().isEmpty());
}

// Each answer to the question of a modified map that has a file.
TEST_F(CloseQuestion, AnswersDecideWhetherTheMapIsWrittenAndTheWindowGoes)
{
    // `written` tells whether the file's bytes differ afterwards, `closed` what close() returns.
    // The messages keep their %1, since the file's path is known only inside the loop.
    const struct {
        const char* what;
        std::function<void(QWidget*)> answer;
        bool readOnlyFile;
        bool written, closed;
        QStringList messages;
    } cases[] = {
        {"Enter takes the default, Ja",
         [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); },
         false,
         true,
         true,
         {}},
        {"Ja", click(kJa), false, true, true, {}},
        {"Nein", click(kNein), false, false, true, {}},
        {"the box closed otherwise", [](QWidget* box) { box->close(); }, false, false, true, {}},
        {"Ja with a read-only file",
         click(kJa),
         true,
         false,
         false,
         {QStringLiteral("Datei %1 kann nicht erstellt werden.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The bytes before the edit. The press below stamps on the all-white picture, so a save
        // that succeeds must leave different ones.
        const QByteArray old = asBytes(greyFile(100, 100, 255));
        const QString file = write("Karte.bmp", greyFile(100, 100, 255));
        MapWindow* map = open(file);
        press(map, {30, 30});
        if (c.readOnlyFile)
            QFile::setPermissions(file, QFileDevice::ReadOwner);
        QStringList expectedMessages;
        for (const QString& m : c.messages)
            expectedMessages << shownError(m.arg(file));

        ModalAnswerer answerer({c.answer});
        // QWidget::close() returns false when the window refuses its close event, which is how a
        // failed save shows here.
        const bool closed = map->close();
        EXPECT_TRUE(answerer.allStepsTaken()) << "one question";
        EXPECT_EQ(answerer.unanswered, expectedMessages);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(contents(file) != old, c.written);
        if (!closed) {
            EXPECT_TRUE(map->editState().Modified);
            EXPECT_EQ(frame->mapWindows(), std::vector<MapWindow*>{map});
            // Clears up after the failed save: the file becomes writable again and "Nein" lets the
            // map go, so that the next case starts with no window and can write Karte.bmp anew.
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            ModalAnswerer answerNein({click(kNein)});
            map->close();
        }
        EXPECT_TRUE(frame->mapWindows().empty());
        QFile::remove(file);
    }
}

TEST_F(CloseQuestion, MapsWithoutChangesCloseWithoutAQuestion)
{
    // Three maps without unsaved changes: a blank one never touched, one edited and then saved,
    // and one that was opened and only copied to the clipboard.
    newMap();
    MapWindow* saved = newMap();
    press(saved);
    // The name must be queued before "Speichern" asks for it. It has no ending, yet the file is
    // found as Karte.bmp below.
    answers.save.push_back(path("Karte"));
    item(saved, "Speichern1")->trigger();
    MapWindow* copied = open(path("Karte.bmp"));
    item(copied, "InZwischenablagekopieren1")->trigger();

    ModalAnswerer answerer;
    frame->closeAllWindows();
    EXPECT_TRUE(answerer.unanswered.isEmpty()) << "nothing was asked";
    EXPECT_TRUE(frame->mapWindows().empty());
    EXPECT_TRUE(shownSoon(frame.get()));
}

// Three modified maps with files; `order` lists them from the least
// recently active to the active one.
class ThreeModifiedMaps : public FileFixture {
protected:
    // The base SetUp comes first, as it provides the frame and the folder that opening the files
    // needs.
    void SetUp() override
    {
        FileFixture::SetUp();
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
            MapWindow* map = open(write(name, greyFile(40, 30, 255)));
            press(map, {10, 10});
        }
        // Most recent first: b, then c, then a.
        const std::vector<MapWindow*> opened = frame->mapWindows();  // c, b, a
        // Activating b makes the order of activity (a, c, b) differ from the order of opening (a,
        // b, c), so a test can tell which one the program follows. `opened` is a copy, so its
        // indices still mean c, b, a afterwards.
        frame->mdiArea()->setActiveSubWindow(opened[1]);
        order = {opened[2], opened[0], opened[1]};
        for (MapWindow* map : order)
            captions << closeQuestionText(map->windowTitle());
    }
    std::vector<MapWindow*> order;
    // Taken while the windows exist, because the tests compare them after some have been closed.
    QStringList captions;  // the question of each, in `order`
};

TEST_F(ThreeModifiedMaps, BeendenAsksTheLeastRecentlyActiveFirst)
{
    QStringList asked;
    ModalAnswerer answerer({click(kNein, &asked), click(kNein, &asked), click(kNein, &asked)});
    // The command is given from b, the active map, and still the questions come for a, c and then
    // b.
    item(frame->mapWindows().front(), "Beenden1")->trigger();
    EXPECT_EQ(asked, captions);
    EXPECT_TRUE(answerer.unanswered.isEmpty());
    EXPECT_TRUE(hiddenSoon(frame.get())) << "the program ends";
    EXPECT_EQ(contents(path("a.bmp")), asBytes(greyFile(40, 30, 255))) << "Nein writes nothing";
}

// "Alle schließen", "Beenden" and the frame's close box stop at a save that
// fails: the windows before it are closed, it and those after stay open,
// and so do the frame and the program.
struct ClosingAllWay {
    // Also becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores; hence no spaces or umlauts.
    const char* what;
    void (*closeAll)(MainFrame&);
    // Lets GoogleTest print the name of the way instead of the bytes of the struct.
    friend void PrintTo(const ClosingAllWay& way, std::ostream* out) { *out << way.what; }
};
// "Beenden" is an item of the map windows' menus and so is reached through the front map; the
// other two ways go through the frame itself.
const ClosingAllWay kWays[] = {
    {"AlleSchliessen",
     [](MainFrame& f) { menuAction(f.ownMenus(), QStringLiteral("AlleFensterschlieen1"))->trigger(); }},
    {"Beenden", [](MainFrame& f) { f.mapWindows().front()->action(QStringLiteral("Beenden1"))->trigger(); }},
    {"FrameCloseBox", [](MainFrame& f) { f.close(); }},
};

// ThreeModifiedMaps is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FailedSave : public ThreeModifiedMaps, public ::testing::WithParamInterface<ClosingAllWay> {};

TEST_P(FailedSave, StopsClosingAllWithTheProgramRunning)
{
    // A map's title is the path of its file, so it serves for the permissions and for the expected
    // message alike.
    const QString failing = order[1]->windowTitle();
    QFile::setPermissions(failing, QFileDevice::ReadOwner);

    QStringList asked;
    // With the order a, c, b, "Nein" closes a, "Ja" fails on the read-only c, and b is never asked
    // about. A third question would turn up in `unanswered` and break the comparison below.
    ModalAnswerer answerer({click(kNein, &asked), click(kJa, &asked)});
    GetParam().closeAll(*frame);
    EXPECT_EQ(asked, captions.mid(0, 2));
    EXPECT_EQ(answerer.unanswered,
              QStringList{shownError(QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(failing))});
    ASSERT_EQ(frame->mapWindows().size(), 2u);
    ASSERT_EQ(std::set<MapWindow*>(frame->mapWindows().begin(), frame->mapWindows().end()),
              (std::set<MapWindow*>{order[1], order[2]}));
    EXPECT_TRUE(order[1]->editState().Modified);
    EXPECT_TRUE(order[2]->editState().Modified);
    EXPECT_TRUE(shownSoon(frame.get())) << "the program goes on";
}

INSTANTIATE_TEST_SUITE_P(EveryWay, FailedSave, ::testing::ValuesIn(kWays),
                         [](const auto& param) { return std::string(param.param.what); });

// Answering "Ja" for a map never saved and then cancelling the save dialog
// keeps the map, as a failed save does, and without a message.
TEST_F(CloseQuestion, CancellingTheSaveDialogAfterJaKeepsTheMapAndStopsTheClose)
{
    MapWindow* fresh = newMap();
    press(fresh);
    MapWindow* other = newMap();
    press(other);
    for (const char* way : {"Schließen", "Beenden"}) {
        SCOPED_TRACE(way);
        QStringList asked;
        ModalAnswerer answerer({click(kJa, &asked)});
        // An empty name stands for a cancelled save dialog.
        answers.save.push_back({});
        // The string_view makes this a comparison of the text; two plain `const char*` would be
        // compared by address.
        if (way == std::string_view("Beenden"))
            item(other, "Beenden1")->trigger();
        else
            item(fresh, "Schlieen1")->trigger();
        // One question although two maps are modified: the cancelled save ends "Beenden" before
        // the second map is reached.
        EXPECT_EQ(asked, QStringList{QStringLiteral("Änderungen an New* speichern?")});
        EXPECT_TRUE(answerer.unanswered.isEmpty()) << "no message";
        ASSERT_EQ(frame->mapWindows().size(), 2u);
        EXPECT_TRUE(fresh->editState().Modified);
        EXPECT_EQ(fresh->windowTitle(), QStringLiteral("New*"));
        EXPECT_TRUE(shownSoon(frame.get()));
        EXPECT_TRUE(filesInFolder().isEmpty());
    }
}

}  // namespace
}  // namespace torvanel::testing
