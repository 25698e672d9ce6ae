// Every clickable picture of the palette: the 77 entries and the eleven
// furniture pictures, each with its group, place, box, hint, picture and
// selection as the tests write them out (ExpectedPieces.h), so that a
// wrong row of the palette fails.

#include "ExpectedPictures.h"
#include "ExpectedPieces.h"
#include "PaletteHost.h"
#include "QStringPrinting.h"
#include "StretchedImage.h"
#include "Thumbnails.h"
#include "ValuePrinting.h"
#include "WaitFor.h"

#include <QAbstractButton>
#include <QAccessible>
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

using testing::PaletteHost;
using testing::Shown;

using testing::kFurnitureRows;
using testing::kPaletteRows;
using testing::Look;

struct ShownPicture {
    std::string group;
    std::string name;
    QRect box;
    Look look;
    std::string hint;
    std::string spoken;                 // its name for screen readers
    std::string picture;                // the piece whose palette picture it shows
    std::optional<PlacementMode> mode;  // what a click selects; nothing for a furniture picture
    int furnitureKind = -1;
};

std::vector<ShownPicture> allPictures()
{
    std::vector<ShownPicture> pictures;
    const auto rect = [](testing::Box b) { return QRect(b.x, b.y, b.width, b.height); };
    for (const auto& e : kPaletteRows)
        pictures.push_back({e.group, e.name, rect(e.box), e.look, e.hint, e.spoken, e.artwork, e.mode});
    for (const auto& f : kFurnitureRows)
        pictures.push_back(
            {"Auswahl", f.name, rect(f.box), f.look, f.hint, f.hint, std::string(f.stem) + "1", std::nullopt, f.kind});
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
        // A page's pictures are made when it is first shown: every page is
        // brought up once, as a user looking through the palette does.
        for (int page = host.palette->count() - 1; page >= 0; --page)
            host.palette->setCurrentIndex(page);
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
        // The keyboard reaches it through its group; a click leaves the
        // focus where it was.
        EXPECT_FALSE(widget->focusPolicy() & Qt::ClickFocus) << name;

        const std::optional<ThumbnailKind> kind = ThumbnailKindOf(p.picture);
        ASSERT_TRUE(kind) << name << " shows " << p.picture << ", which has no palette picture";
        EXPECT_EQ(*kind, thumbnailKindOf(p.look.shown)) << name << " shows " << p.picture;
        if (p.mode)
            ++entriesByKind[*kind];
        const QImage own = testing::expectedPalettePicture(p.picture, p.look.shown);
        ASSERT_FALSE(own.isNull()) << name << " shows " << p.picture << ", which has no such picture";
        if (p.look.shown == Shown::Thumbnail) {
            EXPECT_EQ(own.size(), QSize(p.look.thumbnail.width, p.look.thumbnail.height))
                << name << ": the thumbnail of " << p.picture;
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

// Another piece in fill mode, so that every part of a selection shows.
void startFromAnotherPieceInFillMode(EditorState& state)
{
    state.SelectPiece("ORK", PlacementMode::Stamp);
    state.SelectFill();
    state.FurnitureView = 3;
}

// What a click on `p` must have done after the start above.
void expectSelectionOf(const ShownPicture& p, const EditorState& state, const std::string& where)
{
    if (p.mode) {
        EXPECT_TRUE(testing::holdsArtwork(state.CurrentStamp, p.picture)) << where;
        EXPECT_EQ(state.PlacementMode, *p.mode) << where;
        EXPECT_EQ(state.ModeText(), "") << where;
        EXPECT_EQ(state.FurnitureView, 3) << where;
    } else {
        EXPECT_TRUE(testing::holdsArtwork(state.CurrentStamp, "ORK")) << where;
        EXPECT_EQ(state.PlacementMode, PlacementMode::Fill) << where;
        EXPECT_EQ(state.ModeText(), kFillModeText) << where;
        EXPECT_EQ(state.FurnitureKind, p.furnitureKind) << where;
        EXPECT_EQ(state.FurnitureView, 1) << where;
    }
}

TEST_F(PalettePictures, ClicksSelectTheirPiecesAndFurnitureOnlyChoosesTheKind)
{
    std::map<PlacementMode, int> entriesByMode;
    for (const ShownPicture& p : pictures) {
        const std::string& name = p.name;
        QAbstractButton* widget = widgetOf(p);
        ASSERT_NE(widget, nullptr) << name;
        startFromAnotherPieceInFillMode(host.state);
        QTest::mouseClick(widget, Qt::LeftButton);
        expectSelectionOf(p, host.state, name);
        if (p.mode)
            ++entriesByMode[host.state.PlacementMode];
    }
    const std::map<PlacementMode, int> expectedModes = {{PlacementMode::Stamp, 63},
                                                        {PlacementMode::LeftEdge, 5},
                                                        {PlacementMode::TopEdge, 5},
                                                        {PlacementMode::LeftOverhang, 2},
                                                        {PlacementMode::TopOverhang, 2}};
    EXPECT_EQ(entriesByMode, expectedModes);
}

TEST_F(PalettePictures, SpaceAndEnterOnAFocusedPictureSelectAsAClickDoes)
{
    host.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    for (const ShownPicture& p : pictures)
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            const std::string where = p.name + ", key " + QKeySequence(key).toString().toStdString();
            QAbstractButton* widget = widgetOf(p);
            ASSERT_NE(widget, nullptr) << where;
            widget->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(testing::focusSoonOn(widget->objectName())) << where;
            startFromAnotherPieceInFillMode(host.state);
            QTest::keyClick(QApplication::focusWidget(), key);
            expectSelectionOf(p, host.state, where);
        }
}

TEST_F(PalettePictures, ScreenReadersSayThePiecesNameAndItsHint)
{
    for (const ShownPicture& p : pictures) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(host.find(p.name.c_str()));
        ASSERT_NE(spoken, nullptr) << p.name;
        EXPECT_EQ(spoken->text(QAccessible::Name), QString::fromUtf8(p.spoken)) << p.name;
        // The name stands in for a hint the piece lacks.
        EXPECT_EQ(spoken->text(QAccessible::Description), QString::fromUtf8(p.hint.empty() ? p.spoken : p.hint))
            << p.name;
    }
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
