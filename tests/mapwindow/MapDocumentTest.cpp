// What the map document tells of each operation: the area it changed or that
// the picture was replaced, when "Rückgängig" becomes possible or not, and
// its caption. The expectations follow the undo rules (one level, every
// press and border restore counts as an edit, an undo leaves Modified) and
// the document rules (the caption is the file's full path or "New*", Save
// As appends ".bmp", a failed write changes nothing).

#include "MapDocument.h"
#include "EditTestSupport.h"
#include "EditorError.h"
#include "QStringPrinting.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace torvanel::testing {
namespace {

// A document and everything it told, in order. An edit's pixels are told as
// an area, or as a new picture where the edit drew into a copy of its own
// (a new map shares its pixels with the blank board until it is first
// drawn on); the table's "drawn" stands for either.
struct Watched {
    StartedEditor editor;
    MapDocument document;
    QTemporaryDir dir;
    QStringList told;
    std::vector<QRect> areas;

    Watched()
    {
        QObject::connect(&document, &MapDocument::areaChanged, [this](const Picture&, QRect area) {
            told << QStringLiteral("area");
            areas.push_back(area);
        });
        QObject::connect(&document, &MapDocument::pictureReplaced,
                         [this](const Picture&) { told << QStringLiteral("replaced"); });
        QObject::connect(&document, &MapDocument::undoAvailableChanged, [this](bool available) {
            told << (available ? QStringLiteral("undo on") : QStringLiteral("undo off"));
        });
        QObject::connect(&document, &MapDocument::captionChanged,
                         [this](const QString& caption) { told << QStringLiteral("caption ") + caption; });
        const std::vector<std::uint8_t> grey = greyFile(100, 100, 255);
        std::ofstream(path("grau.bmp").toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(grey.data()), static_cast<std::streamsize>(grey.size()));
        QDir(dir.path()).mkdir(QStringLiteral("Ordner.bmp"));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

using Step = void (*)(Watched&);

// A goblin pressed into column 2, row 3: drawn at (32 * 2 + 25, 32 * 3 + 25).
void pressGoblin(Watched& w)
{
    w.editor.state.SelectPiece("GOBLIN", PlacementMode::Stamp);
    w.document.ApplyPress(w.editor.state, QPoint(24 + 64 + 10, 24 + 96 + 10));
}
// A fill pressed on the board's black outline draws nothing.
void fillOnBlack(Watched& w)
{
    w.editor.state.SelectFill();
    w.document.ApplyPress(w.editor.state, QPoint(23, 300));
}
void restoreBorder(Watched& w) { w.document.RestoreBorder(); }
void undo(Watched& w) { w.document.UndoLastEdit(); }
void openGrey(Watched& w) { w.document.open(w.path("grau.bmp")); }
void openMissing(Watched& w) { EXPECT_THROW(w.document.open(w.path("fehlt.bmp")), EditorError); }
void saveAsKarte(Watched& w) { w.document.saveAs(w.path("Karte")); }
void saveAsGrey(Watched& w) { w.document.saveAs(w.path("grau.bmp")); }
void saveAsFolder(Watched& w) { EXPECT_THROW(w.document.saveAs(w.path("Ordner.bmp")), EditorError); }
void save(Watched& w) { w.document.save(); }

// A row's event as the document should have told it: "drawn" stands for
// an area or a new picture, whichever was told in its place, and "caption
// NAME" for the full path of NAME in the folder.
QString expectedEvent(const char* row, const QString& told, const Watched& w)
{
    const QString event = QString::fromUtf8(row);
    const QString caption = QStringLiteral("caption ");
    if (event == QStringLiteral("drawn"))
        return told == QStringLiteral("area") || told == QStringLiteral("replaced") ? told : event;
    if (event.startsWith(caption))
        return caption + w.path(row + caption.size());
    return event;
}

TEST(MapDocument, EachOperationTellsWhatItChanged)
{
    const struct {
        const char* what;
        std::vector<Step> before;
        Step step;
        std::vector<const char*> told;
        bool undoAvailable, modified;
        const char* caption;  // a name in the folder, or "New*"
    } cases[] = {
        {"a press on a new map", {}, pressGoblin, {"drawn", "undo on"}, true, true, "New*"},
        {"a press that draws nothing", {}, fillOnBlack, {"drawn", "undo on"}, true, true, "New*"},
        {"a second press", {pressGoblin}, fillOnBlack, {"drawn"}, true, true, "New*"},
        {"Rand wiederherstellen on a new map", {}, restoreBorder, {"drawn", "undo on"}, true, true, "New*"},
        {"Rückgängig after a press", {pressGoblin}, undo, {"drawn", "undo off"}, false, true, "New*"},
        {"Rückgängig after Rand wiederherstellen", {restoreBorder}, undo, {"drawn", "undo off"}, false, true, "New*"},
        {"Rückgängig with nothing to take back", {}, undo, {}, false, false, "New*"},
        {"Rückgängig a second time", {pressGoblin, undo}, undo, {}, false, true, "New*"},
        {"opening a file", {}, openGrey, {"replaced", "caption grau.bmp"}, false, false, "grau.bmp"},
        {"a file that cannot be read", {}, openMissing, {}, false, false, "New*"},
        {"an edit of an opened map", {openGrey}, restoreBorder, {"drawn", "undo on"}, true, true, "grau.bmp"},
        {"Speichern als with a new name", {pressGoblin}, saveAsKarte, {"caption Karte.bmp"}, true, false, "Karte.bmp"},
        {"Speichern als under the name it has", {openGrey}, saveAsGrey, {}, false, false, "grau.bmp"},
        {"Speichern", {openGrey, restoreBorder}, save, {}, true, false, "grau.bmp"},
        {"a write that fails", {pressGoblin}, saveAsFolder, {}, true, true, "New*"},
    };
    for (const auto& c : cases) {
        Watched w;
        for (Step s : c.before)
            s(w);
        w.told.clear();
        w.areas.clear();
        c.step(w);

        QStringList expected;
        for (std::size_t i = 0; i < c.told.size(); ++i)
            expected << expectedEvent(c.told[i], i < std::size_t(w.told.size()) ? w.told[i] : QString(), w);
        EXPECT_EQ(w.told, expected) << c.what;
        EXPECT_EQ(bool(w.document.edit().UndoAvailable), c.undoAvailable) << c.what;
        EXPECT_EQ(bool(w.document.edit().Modified), c.modified) << c.what;
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(w.document.caption(), caption == MapDocument::kNewCaption ? caption : w.path(c.caption)) << c.what;
    }
}

// Pixels of `a` and `b` that differ and lie outside `area`.
int differencesOutside(const Bitmap& a, const Bitmap& b, QRect area)
{
    Picture pa, pb;
    pa.setContent(a);
    pb.setContent(b);
    int n = 0;
    for (int y = 0; y < std::max(a.height, b.height); ++y)
        for (int x = 0; x < std::max(a.width, b.width); ++x)
            n += !area.contains(x, y) && pa.Pixels(x, y) != pb.Pixels(x, y);
    return n;
}

// The edit that makes a new map's pixels its own, so that what follows is
// told as areas.
void firstEdit(Watched& w)
{
    w.document.RestoreBorder();
    w.areas.clear();
}

// The area told covers every pixel the edit changed, and for a stamp it is
// just where the stamp lands, so that the window redraws no more than that.
TEST(MapDocument, TheAreaToldIsWhereTheEditDrew)
{
    const struct {
        const char* what;
        Step step;
    } edits[] = {
        {"goblin", pressGoblin},
        {"door",
         [](Watched& w) {
             w.editor.state.SelectPiece("TUER1", PlacementMode::LeftEdge);
             w.document.ApplyPress(w.editor.state, QPoint(30, 60));
         }},
        {"fill",
         [](Watched& w) {
             w.editor.state.SelectFill();
             w.document.ApplyPress(w.editor.state, QPoint(700, 500));
         }},
        {"border over a door",
         [](Watched& w) {
             w.editor.state.SelectPiece("TUER1", PlacementMode::LeftEdge);
             w.document.ApplyPress(w.editor.state, QPoint(30, 60));
             w.document.RestoreBorder();
         }},
    };
    for (const auto& e : edits) {
        Watched w;
        firstEdit(w);
        // A copy of the bytes, not a share of the picture: a share would make
        // the edit draw into a copy of its own.
        const Bitmap before = w.document.map().content();
        e.step(w);
        ASSERT_FALSE(w.areas.empty()) << e.what;
        EXPECT_EQ(differencesOutside(before, w.document.map().content(), w.areas.back()), 0) << e.what;
        const Bitmap edited = w.document.map().content();
        w.areas.clear();
        undo(w);
        ASSERT_EQ(w.areas.size(), 1u) << e.what;
        EXPECT_EQ(differencesOutside(edited, w.document.map().content(), w.areas.back()), 0) << e.what << ": undo";
    }

    Watched w;
    firstEdit(w);
    pressGoblin(w);
    const Picture& goblin = w.editor.state.CurrentStamp;
    EXPECT_EQ(w.areas, std::vector<QRect>{QRect(89, 121, goblin.Width(), goblin.Height())});
}

// Someone holding the map's picture (a test, the clipboard's copy) makes the
// next edit draw into a copy of its own: that is told as a new picture, so
// that nothing shows the old one.
TEST(MapDocument, AnEditOfASharedPictureTellsThatThePictureWasReplaced)
{
    Watched w;
    const Picture held = w.document.map();
    pressGoblin(w);
    EXPECT_EQ(w.told, QStringList({QStringLiteral("replaced"), QStringLiteral("undo on")}));
    EXPECT_EQ(differences(held, BlankBoard()), 0) << "the picture held stays as it was";
}

}  // namespace
}  // namespace torvanel::testing
