// Every clickable picture of the palette: the 77 entries and the eleven
// furniture pictures, each with its group, place, box, hint, picture and
// selection written out here, so that a wrong row of the palette fails.

#include "ExpectedPictures.h"
#include "PaletteHost.h"
#include "QStringPrinting.h"
#include "StretchedImage.h"
#include "Thumbnails.h"
#include "ValuePrinting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace torvanel {
namespace {

using enum PlacementMode;
using testing::PaletteHost;
using testing::Shown;

// How a picture shows its piece: the kind of picture, a thumbnail's own
// size, and whether it is stretched into its box (otherwise the box is the
// picture's own size).
struct Look {
    Shown shown;
    QSize thumbnail;
    bool stretched = false;
};

Look thumbnail(int width, int height) { return {Shown::Thumbnail, {width, height}}; }
Look stretchedThumbnail(int width, int height) { return {Shown::Thumbnail, {width, height}, true}; }
const Look kArtwork{Shown::Artwork, {}};
const Look kKeyTransparent{Shown::KeyTransparent, {}};
const Look kBlueAsWhite{Shown::BlueAsWhite, {}};
const Look kStretchedBlueAsWhite{Shown::BlueAsWhite, {}, true};

// An entry of the palette: a click selects `artwork` in `mode`.
struct Entry {
    const char* group;
    const char* name;
    QRect box;  // relative to its group box
    Look look;
    const char* hint;
    const char* artwork;
    PlacementMode mode;
};

// In reading order of each group.
const Entry kEntries[] = {
    {"Türen und Geheimtüren", "Image19", {46, 16, 18, 38}, thumbnail(18, 38), "", "TUER1", LeftEdge},
    {"Türen und Geheimtüren", "Image20", {120, 16, 30, 30}, thumbnail(30, 30), "", "GTO", Stamp},
    {"Türen und Geheimtüren", "Image21", {176, 16, 30, 30}, thumbnail(30, 30), "", "GTR", Stamp},
    {"Türen und Geheimtüren", "Image18", {37, 64, 38, 18}, thumbnail(38, 18), "", "TUER2", TopEdge},
    {"Türen und Geheimtüren", "Image22", {120, 56, 30, 30}, thumbnail(30, 30), "", "GTU", Stamp},
    {"Türen und Geheimtüren", "Image23", {176, 56, 30, 30}, thumbnail(30, 30), "", "GTL", Stamp},
    {"Fallen und Blockierungen", "Image12", {32, 24, 30, 30}, thumbnail(30, 30), "Fallgrube", "FALLGRUBE", Stamp},
    {"Fallen und Blockierungen", "Image15", {75, 24, 30, 30}, thumbnail(30, 30), "Speerfalle", "SPEER", Stamp},
    {"Fallen und Blockierungen", "Image16", {128, 24, 30, 30}, thumbnail(30, 30), "Schlagfalle", "SCHLAGFALLE", Stamp},
    {"Fallen und Blockierungen", "Image17", {155, 24, 30, 30}, thumbnail(30, 30), "", "PFEIL", Stamp},
    {"Fallen und Blockierungen", "Image28", {192, 28, 30, 62}, thumbnail(30, 62), "", "BLOCK22", Stamp},
    {"Fallen und Blockierungen", "Image27", {40, 64, 62, 30}, thumbnail(62, 30), "", "BLOCK21", Stamp},
    {"Fallen und Blockierungen", "Image26", {136, 64, 30, 30}, thumbnail(30, 30), "", "BLOCK", Stamp},
    {"Treppenstufen", "Image24", {8, 24, 49, 49}, stretchedThumbnail(62, 62), "", "STAIR1", Stamp},
    {"Treppenstufen", "Image29", {64, 24, 49, 49}, stretchedThumbnail(62, 62), "", "STAIR2", Stamp},
    {"Treppenstufen", "Image31", {128, 24, 49, 49}, stretchedThumbnail(62, 62), "", "STAIR4", Stamp},
    {"Treppenstufen", "Image30", {184, 24, 49, 49}, stretchedThumbnail(62, 62), "", "STAIR3", Stamp},
    {"Bemerkungen", "Image32", {24, 24, 30, 30}, thumbnail(30, 30), "", "AB", Stamp},
    {"Bemerkungen", "Image33", {64, 24, 30, 30}, thumbnail(30, 30), "", "BB", Stamp},
    {"Bemerkungen", "Image34", {104, 24, 30, 30}, thumbnail(30, 30), "", "CB", Stamp},
    {"Bemerkungen", "Image35", {144, 24, 30, 30}, thumbnail(30, 30), "", "DB", Stamp},
    {"Bemerkungen", "Image36", {184, 24, 30, 30}, thumbnail(30, 30), "", "XB", Stamp},
    {"Bemerkungen", "Image76", {24, 64, 30, 30}, kArtwork, "", "Z2", Stamp},
    {"Bemerkungen", "Image77", {64, 64, 30, 30}, kArtwork, "", "Z3", Stamp},
    {"Bemerkungen", "Image78", {104, 64, 30, 30}, kArtwork, "", "Z11", Stamp},
    {"Bemerkungen", "Image79", {144, 64, 30, 30}, kArtwork, "", "Z5", Stamp},
    {"Bemerkungen", "Image81", {184, 64, 30, 30}, kArtwork, "", "Z6", Stamp},
    {"Bemerkungen", "Image80", {24, 104, 30, 30}, kArtwork, "", "Z7", Stamp},
    {"Bemerkungen", "Image83", {64, 104, 30, 30}, kArtwork, "", "Z8", Stamp},
    {"Bemerkungen", "Image82", {104, 104, 30, 30}, kArtwork, "", "Z9", Stamp},
    {"Bemerkungen", "Image84", {144, 104, 30, 30}, kArtwork, "", "Z10", Stamp},
    {"Bemerkungen", "Image85", {184, 104, 30, 30}, kArtwork, "", "Z4", Stamp},
    {"Eingänge/Ausgänge", "Image10", {24, 24, 35, 30}, kKeyTransparent, "", "ENTERL", LeftOverhang},
    {"Eingänge/Ausgänge", "Image57", {80, 24, 35, 30}, kKeyTransparent, "", "ENTERR", LeftEdge},
    {"Eingänge/Ausgänge", "Image58", {136, 22, 30, 35}, kKeyTransparent, "", "ENTERO", TopOverhang},
    {"Eingänge/Ausgänge", "Image59", {184, 22, 30, 35}, kKeyTransparent, "", "ENTERU", TopEdge},
    {"Eingänge/Ausgänge", "Image60", {24, 64, 35, 30}, kKeyTransparent, "", "EXITL", LeftOverhang},
    {"Eingänge/Ausgänge", "Image61", {80, 64, 35, 30}, kKeyTransparent, "", "EXITR", LeftEdge},
    {"Eingänge/Ausgänge", "Image62", {136, 62, 30, 35}, kKeyTransparent, "", "EXITO", TopOverhang},
    {"Eingänge/Ausgänge", "Image63", {184, 62, 30, 35}, kKeyTransparent, "", "EXITU", TopEdge},
    {"Zarnobrek", "Image72", {16, 16, 30, 94}, kBlueAsWhite, "", "SCHMIEDE2", Stamp},
    {"Zarnobrek", "Image73", {48, 16, 94, 30}, kBlueAsWhite, "", "SCHMIEDE1", Stamp},
    {"Zarnobrek", "Image66", {168, 16, 30, 30}, kBlueAsWhite, "", "KLAPPEU", Stamp},
    {"Zarnobrek", "Image64", {80, 64, 30, 30}, kBlueAsWhite, "", "KLAPPEO", Stamp},
    {"Zarnobrek", "Image65", {136, 64, 30, 30}, kBlueAsWhite, "", "KLAPPER", Stamp},
    {"Zarnobrek", "Image67", {200, 64, 30, 30}, kBlueAsWhite, "", "KLAPPEL", Stamp},
    {"Velthauer", "Image68", {16, 24, 30, 62}, kBlueAsWhite, "", "RIP1", Stamp},
    {"Velthauer", "Image69", {64, 24, 30, 62}, kBlueAsWhite, "", "RIP3", Stamp},
    {"Velthauer", "Image70", {112, 24, 62, 30}, kBlueAsWhite, "", "RIP2", Stamp},
    {"Velthauer", "Image74", {206, 24, 18, 30}, kBlueAsWhite, "", "DOORO1", LeftEdge},
    {"Velthauer", "Image71", {112, 64, 62, 30}, kBlueAsWhite, "", "RIP4", Stamp},
    {"Velthauer", "Image75", {197, 72, 30, 18}, kBlueAsWhite, "", "DOORO2", TopEdge},
    {"Velthauer", "Image86", {24, 96, 30, 30}, kArtwork, "", "PO", Stamp},
    {"Velthauer", "Image88", {80, 104, 30, 30}, kArtwork, "", "PU", Stamp},
    {"Velthauer", "Image89", {136, 106, 30, 30}, kArtwork, "", "PL", Stamp},
    {"Velthauer", "Image87", {192, 104, 30, 30}, kArtwork, "", "PR", Stamp},
    {"Sildravik", "Image44", {24, 27, 30, 30}, thumbnail(30, 30), "Feuerbrunst-Falle", "BRUNST", Stamp},
    {"Sildravik", "Image45", {80, 27, 30, 30}, thumbnail(30, 30), "Orkan-Falle", "LUFT", Stamp},
    {"Sildravik", "Image46", {144, 27, 30, 30}, thumbnail(30, 30), "Teleporter-Falle", "TA", Stamp},
    {"Sildravik", "Image47", {184, 27, 30, 30}, thumbnail(30, 30), "Teleporter-Falle", "TB", Stamp},
    {"Tamberlux", "Image39", {32, 24, 30, 30}, thumbnail(30, 30), "Fallbeil", "FALLBH", Stamp},
    {"Tamberlux", "Image40", {72, 24, 30, 30}, thumbnail(30, 30), "Fallbeil", "FALLBV", Stamp},
    {"Tamberlux", "Image41", {136, 24, 30, 30}, thumbnail(30, 30), "", "FALLBH2", Stamp},
    {"Tamberlux", "Image42", {184, 24, 30, 30}, thumbnail(30, 30), "", "FALLBV2", Stamp},
    {"Tamberlux", "Image43", {48, 72, 30, 30}, thumbnail(30, 30), "Gruft der Finsternis", "GRUFT", Stamp},
    {"Tamberlux", "Image37", {132, 78, 38, 18}, stretchedThumbnail(30, 18), "", "STEIN2", TopEdge},
    {"Tamberlux", "Image38", {192, 68, 18, 38}, stretchedThumbnail(18, 30), "", "STEIN1", LeftEdge},
    {"Tamberlux", "Image25", {24, 136, 89, 65}, stretchedThumbnail(254, 222), "", "CHAOS", Stamp},
    {"Tamberlux", "Image48", {128, 136, 89, 65}, stretchedThumbnail(254, 222), "", "OUTLAND", Stamp},
    {"Tamberlux", "Image49", {24, 232, 57, 73}, stretchedThumbnail(126, 158), "", "SCHLUCHT", Stamp},
    {"Tamberlux", "Image51", {96, 244, 49, 53}, stretchedThumbnail(126, 126), "", "TEPPICH", Stamp},
    {"Tamberlux", "Image52", {168, 244, 49, 53}, stretchedThumbnail(126, 126), "", "DEKO2", Stamp},
    {"Tamberlux", "Image50", {24, 336, 57, 73}, stretchedThumbnail(126, 158), "", "DEKO1", Stamp},
    {"Tamberlux", "Image53", {104, 328, 30, 30}, thumbnail(30, 30), "Ogre Krieger", "OGRE", Stamp},
    {"Tamberlux", "Image54", {176, 328, 30, 30}, thumbnail(30, 30), "Ogre Offizier", "OFF", Stamp},
    {"Tamberlux", "Image55", {104, 376, 30, 30}, thumbnail(30, 30), "Ogre Oberbefehlshaber", "OB", Stamp},
    {"Tamberlux", "Image56", {176, 376, 30, 30}, thumbnail(30, 30), "Ogre Herrscher", "HE", Stamp},
};

// A furniture picture of "Auswahl": it shows view 1 of its kind, and a click
// only chooses the kind.
struct Furniture {
    int kind;
    const char* name;
    QRect box;
    Look look;
    const char* hint;
    const char* stem;
};

const Furniture kFurniture[] = {
    {0, "Image1", {24, 16, 80, 50}, kStretchedBlueAsWhite, "Altar", "ALTAR"},
    {1, "Image3", {136, 16, 80, 50}, kStretchedBlueAsWhite, "Alchemisten-Tisch", "ALCHEMIE"},
    {2, "Image2", {24, 72, 80, 50}, kStretchedBlueAsWhite, "Folterbank", "FOLTERBANK"},
    {3, "Image4", {136, 72, 80, 50}, kStretchedBlueAsWhite, "Tisch", "TISCH"},
    {4, "Image5", {24, 192, 80, 25}, kStretchedBlueAsWhite, "Bücherregal", "REGAL"},
    {5, "Image6", {136, 192, 80, 25}, kStretchedBlueAsWhite, "Geschirrschrank", "SCHRANK"},
    {6, "Image7", {24, 232, 80, 25}, kStretchedBlueAsWhite, "Kamin", "KAMIN"},
    {7, "Image8", {136, 232, 80, 25}, kStretchedBlueAsWhite, "Waffenschrank", "WAFFEN"},
    {8, "Image11", {24, 128, 80, 50}, kStretchedBlueAsWhite, "Sarkophag", "SARG"},
    {9, "Image14", {184, 136, 30, 30}, kBlueAsWhite, "Truhe", "TRUHE"},
    {10, "Image13", {136, 136, 30, 30}, kBlueAsWhite, "Thron", "THRON"},
};

struct ShownPicture {
    std::string group;
    std::string name;
    QRect box;
    Look look;
    std::string hint;
    std::string picture;                // the piece whose palette picture it shows
    std::optional<PlacementMode> mode;  // what a click selects; nothing for a furniture picture
    int furnitureKind = -1;
};

std::vector<ShownPicture> allPictures()
{
    std::vector<ShownPicture> pictures;
    for (const Entry& e : kEntries)
        pictures.push_back({e.group, e.name, e.box, e.look, e.hint, e.artwork, e.mode});
    for (const Furniture& f : kFurniture)
        pictures.push_back({"Auswahl", f.name, f.box, f.look, f.hint, std::string(f.stem) + "1", std::nullopt, f.kind});
    return pictures;
}

// The same kinds as the core names them.
ThumbnailKind thumbnailKindOf(Shown shown)
{
    switch (shown) {
    case Shown::Thumbnail: return ThumbnailKind::OwnDrawing;
    case Shown::Artwork: return ThumbnailKind::Artwork;
    case Shown::KeyTransparent: return ThumbnailKind::ArtworkKeyTransparent;
    case Shown::BlueAsWhite: return ThumbnailKind::ArtworkBlueAsWhite;
    }
    return ThumbnailKind::OwnDrawing;
}

// Brings up the tab page that holds `widget`.
void showPageOf(QTabWidget* palette, QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (palette->indexOf(w) >= 0)
            palette->setCurrentWidget(w);
}

class PalettePictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    }

    QAbstractButton* widgetOf(const ShownPicture& p)
    {
        auto* widget = host.find<QAbstractButton>(p.name.c_str());
        showPageOf(host.palette, widget);
        return widget;
    }

    // A group as it must look: white, with its pictures drawn at their
    // places in the order of the rows.
    QImage expectedGroup(const QGroupBox* group) const
    {
        QImage image(group->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        for (const ShownPicture& p : pictures)
            if (QString::fromUtf8(p.group) == group->title()) {
                const QImage own = testing::expectedPalettePicture(p.picture, p.look.shown);
                painter.drawImage(p.box.topLeft(), p.look.stretched ? stretchedImage(own, p.box.size()) : own);
            }
        return image;
    }

    PaletteHost host;
    const std::vector<ShownPicture> pictures = allPictures();
};

TEST_F(PalettePictures, SitInTheirGroupsWithTheirBoxesHintsAndPictures)
{
    std::map<ThumbnailKind, int> entriesByKind;
    for (const ShownPicture& p : pictures) {
        const std::string& name = p.name;
        QAbstractButton* widget = widgetOf(p);
        ASSERT_NE(widget, nullptr) << name;
        auto* group = qobject_cast<QGroupBox*>(widget->parentWidget());
        ASSERT_NE(group, nullptr) << name;
        EXPECT_EQ(group->title(), QString::fromUtf8(p.group)) << name;
        EXPECT_EQ(widget->geometry(), p.box) << name;
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(p.hint)) << name;
        EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor) << name;
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << name;

        const std::optional<ThumbnailKind> kind = ThumbnailKindOf(p.picture);
        ASSERT_TRUE(kind) << name << " shows " << p.picture << ", which has no palette picture";
        EXPECT_EQ(*kind, thumbnailKindOf(p.look.shown)) << name << " shows " << p.picture;
        if (p.mode)
            ++entriesByKind[*kind];
        const QImage own = testing::expectedPalettePicture(p.picture, p.look.shown);
        ASSERT_FALSE(own.isNull()) << name << " shows " << p.picture << ", which has no such picture";
        if (p.look.shown == Shown::Thumbnail) {
            EXPECT_EQ(own.size(), p.look.thumbnail) << name << ": the thumbnail of " << p.picture;
        }
        if (!p.look.stretched) {
            EXPECT_EQ(own.size(), p.box.size()) << name << ": an unstretched box has its picture's size";
        }
        const QImage shown = group->grab(widget->geometry()).toImage();
        const QImage expected = expectedGroup(group).copy(widget->geometry());
        const auto difference = testing::firstDifference(shown, expected);
        EXPECT_FALSE(difference) << name << " (" << p.picture << ") differs at " << difference->x() << ", "
                                 << difference->y();
    }
    // The kinds of picture of the entries: drawn thumbnails, the artwork as it
    // is, with its key see-through, with its key blue painted white.
    const std::map<ThumbnailKind, int> expectedKinds = {{ThumbnailKind::OwnDrawing, 43},
                                                        {ThumbnailKind::Artwork, 14},
                                                        {ThumbnailKind::ArtworkKeyTransparent, 8},
                                                        {ThumbnailKind::ArtworkBlueAsWhite, 12}};
    EXPECT_EQ(entriesByKind, expectedKinds);
}

TEST_F(PalettePictures, NoOtherPictureIsClickable)
{
    std::set<std::string> expected;
    for (const ShownPicture& p : pictures)
        expected.insert(p.name);
    std::set<std::string> found;
    for (const QAbstractButton* button : host.palette->findChildren<QAbstractButton*>())
        if (button->objectName().startsWith(u"Image"))
            found.insert(button->objectName().toStdString());
    EXPECT_EQ(found, expected);
}

TEST_F(PalettePictures, ClicksSelectTheirPiecesAndFurnitureOnlyChoosesTheKind)
{
    std::map<PlacementMode, int> entriesByMode;
    for (const ShownPicture& p : pictures) {
        const std::string& name = p.name;
        QAbstractButton* widget = widgetOf(p);
        ASSERT_NE(widget, nullptr) << name;
        // Start from another piece in fill mode, so that every part of the
        // selection shows.
        host.state.SelectPiece("ORK", PlacementMode::Stamp);
        host.state.SelectFill();
        host.state.FurnitureView = 3;
        QTest::mouseClick(widget, Qt::LeftButton);
        if (p.mode) {
            EXPECT_TRUE(testing::holdsArtwork(host.state.CurrentStamp, p.picture)) << name;
            EXPECT_EQ(host.state.PlacementMode, *p.mode) << name;
            EXPECT_EQ(host.state.ModeText(), "") << name;
            EXPECT_EQ(host.state.FurnitureView, 3) << name;
            ++entriesByMode[host.state.PlacementMode];
        } else {
            EXPECT_TRUE(testing::holdsArtwork(host.state.CurrentStamp, "ORK")) << name;
            EXPECT_EQ(host.state.PlacementMode, PlacementMode::Fill) << name;
            EXPECT_EQ(host.state.ModeText(), kFillModeText) << name;
            EXPECT_EQ(host.state.FurnitureKind, p.furnitureKind) << name;
            EXPECT_EQ(host.state.FurnitureView, 1) << name;
        }
    }
    const std::map<PlacementMode, int> expectedModes = {{PlacementMode::Stamp, 63},
                                                        {PlacementMode::LeftEdge, 5},
                                                        {PlacementMode::TopEdge, 5},
                                                        {PlacementMode::LeftOverhang, 2},
                                                        {PlacementMode::TopOverhang, 2}};
    EXPECT_EQ(entriesByMode, expectedModes);
}

TEST_F(PalettePictures, ClickingAnEntryTwiceLeavesWhatOneClickLeaves)
{
    auto* door = host.find<QAbstractButton>("Image19");
    ASSERT_NE(door, nullptr);
    host.palette->setCurrentIndex(1);
    QTest::mouseClick(door, Qt::LeftButton);
    QTest::mouseClick(door, Qt::LeftButton);
    EXPECT_TRUE(testing::holdsArtwork(host.state.CurrentStamp, "TUER1"));
    EXPECT_EQ(host.state.PlacementMode, PlacementMode::LeftEdge);
    EXPECT_EQ(host.state.ModeText(), "");
}

// Moves the pointer over `widget` at `point` from outside the window.
void movePointerOver(QWidget* widget, QPoint point)
{
    QCursor::setPos(widget->window()->mapToGlobal(QPoint(-50, -50)));
    QTest::mouseMove(widget, point);
}

TEST_F(PalettePictures, PointerMovementSetsTheFlagExceptOverTheFurniture)
{
    for (const ShownPicture& p : pictures) {
        QAbstractButton* widget = widgetOf(p);
        ASSERT_NE(widget, nullptr) << p.name;
        host.state.PreviewClearFlag = false;
        movePointerOver(widget, widget->rect().center());
        ASSERT_EQ(QApplication::widgetAt(QCursor::pos()), widget) << p.name;
        EXPECT_EQ(host.state.PreviewClearFlag, p.mode.has_value()) << p.name;
    }
}

TEST_F(PalettePictures, PointerMovementOverTheOtherControlsSetsTheFlag)
{
    QTabWidget* palette = host.palette;
    std::vector<QWidget*> controls = {palette->tabBar(), palette};
    for (QGroupBox* group : palette->findChildren<QGroupBox*>())
        controls.push_back(group);
    for (const char* name : {"Image9", "Button1", "Button2", "Button3", "Button4", "BitBtn1"})
        controls.push_back(host.find(name));
    for (QWidget* control : controls) {
        ASSERT_NE(control, nullptr);
        showPageOf(palette, control);
        // A spot of the control's own: a tab, the page control's border, a
        // group's empty corner, a button's edge.
        QPoint spot(3, 3);
        if (control == palette->tabBar())
            spot = palette->tabBar()->tabRect(0).center();
        else if (control == palette)
            spot = QPoint(1, palette->height() - 2);
        else if (qobject_cast<QGroupBox*>(control))
            spot = QPoint(control->width() - 4, control->height() - 4);
        const std::string name
            = std::string(control->metaObject()->className()) + " " + control->objectName().toStdString();
        host.state.PreviewClearFlag = false;
        movePointerOver(control, spot);
        ASSERT_EQ(QApplication::widgetAt(QCursor::pos()), control) << name;
        EXPECT_TRUE(host.state.PreviewClearFlag) << name;
    }
}

}  // namespace
}  // namespace torvanel
