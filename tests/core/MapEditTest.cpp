#include "MapEditState.h"

#include "EditTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace torvanel {
namespace {

using testing::differences;

class MapEdit : public ::testing::Test {
protected:
    testing::StartedEditor editor;
    EditorState& state = editor.state;
    MapEditState edit;
    testing::TempFiles files;

    // The blank board with `name` drawn at (x, y) as every stamp is drawn.
    static Picture blankWith(const char* name, int x, int y)
    {
        Picture piece;
        piece.LoadFromResourceName(name);
        piece.Transparent = true;
        piece.TransparentMode = TransparencyKind::tmFixed;
        piece.TransparentColor = kKeyBlue;
        Picture expected;
        expected.Assign(BlankBoard());
        expected.Draw(x, y, piece);
        return expected;
    }

    void expectCountedButUnchanged(const Picture& before)
    {
        EXPECT_EQ(differences(edit.map(), before), 0);
        EXPECT_TRUE(edit.Modified);
        EXPECT_TRUE(edit.UndoAvailable);
        EXPECT_EQ(differences(edit.UndoCopy(), before), 0);
    }
};

TEST_F(MapEdit, NewMapIsTheBlankBoardWithNothingToUndo)
{
    EXPECT_EQ(differences(edit.map(), BlankBoard()), 0);
    EXPECT_FALSE(edit.Modified);
    EXPECT_FALSE(edit.UndoAvailable);
    EXPECT_EQ(edit.UndoCopy().Width(), 0);
}

TEST_F(MapEdit, StampPlacementsAndFits)
{
    const struct {
        const char* piece;
        PlacementMode mode;
        int x, y;
        std::optional<Point> drawnAt;  // nothing: the press draws nothing
    } cases[] = {
        {"GOBLIN", PlacementMode::Stamp, 0, 0, Point{25, 25}},
        {"GOBLIN", PlacementMode::Stamp, 855, 631, Point{825, 601}},
        {"GOBLIN", PlacementMode::Stamp, 879, 655, std::nullopt},
        {"CHAOS", PlacementMode::Stamp, 601, 409, Point{601, 409}},
        {"CHAOS", PlacementMode::Stamp, 633, 409, std::nullopt},
        {"CHAOS", PlacementMode::Stamp, 601, 441, std::nullopt},
        {"TUER1", PlacementMode::LeftEdge, 30, 30, Point{15, 25}},
        {"TUER1", PlacementMode::LeftEdge, 870, 100, Point{847, 89}},  // across the outline: no test stops it
        {"TUER2", PlacementMode::TopEdge, 100, 30, Point{89, 15}},
        {"ENTERL", PlacementMode::LeftOverhang, 30, 30, Point{-1, 25}},  // first column clipped
        {"ENTERO", PlacementMode::TopOverhang, 30, 30, Point{25, 0}},
        {"EXITR", PlacementMode::LeftEdge, 200, 200, Point{175, 185}},
        // A drag held far outside the window passes on the ends of the int range.
        {"GOBLIN", PlacementMode::Stamp, INT_MAX, INT_MAX, std::nullopt},
        {"GOBLIN", PlacementMode::Stamp, INT_MIN, INT_MIN, std::nullopt},
        {"TUER1", PlacementMode::LeftEdge, INT_MAX, INT_MIN, std::nullopt},
        {"TUER2", PlacementMode::TopEdge, INT_MIN, INT_MAX, std::nullopt},
        {"ENTERL", PlacementMode::LeftOverhang, INT_MIN, INT_MIN, std::nullopt},
        {"ENTERO", PlacementMode::TopOverhang, INT_MIN, INT_MIN, std::nullopt},
        {"ENTERO", PlacementMode::TopOverhang, INT_MAX, INT_MAX, std::nullopt},
    };
    for (const auto& c : cases) {
        MapEditState map;
        state.SelectPiece(c.piece, c.mode);
        map.ApplyPress(state, c.x, c.y);
        const Picture expected = c.drawnAt ? blankWith(c.piece, c.drawnAt->x, c.drawnAt->y) : BlankBoard();
        EXPECT_EQ(differences(map.map(), expected), 0) << c.piece << " pressed at " << c.x << ", " << c.y;
        EXPECT_TRUE(map.Modified);
        EXPECT_TRUE(map.UndoAvailable);
    }
}

TEST_F(MapEdit, GoblinRightAfterStartLandsInsideSquare0_0)
{
    edit.ApplyPress(state, 40, 40);
    EXPECT_EQ(differences(edit.map(), blankWith("GOBLIN", 25, 25)), 0);
    EXPECT_GT(differences(edit.map(), BlankBoard()), 100);
    EXPECT_EQ(edit.map().Pixels(25, 25), kWhite);    // the token's key-blue corner left the square white
    EXPECT_EQ(BlankBoard().Pixels(40, 40), kWhite);  // the board itself is untouched
}

TEST_F(MapEdit, UserPictureWidthAgainstTheStrictFit)
{
    state.SelectUserPicture(files.write("breit.bmp", testing::greyFile(855, 10, 0)));
    edit.ApplyPress(state, 30, 30);
    EXPECT_EQ(differences(edit.map(), BlankBoard()), 0);

    state.SelectUserPicture(files.write("schmal.bmp", testing::greyFile(854, 10, 0)));
    edit.ApplyPress(state, 30, 30);
    EXPECT_EQ(edit.map().Pixels(25 + 853, 25), kBlack);
    EXPECT_EQ(edit.map().Pixels(879, 25), kSilver);
}

TEST_F(MapEdit, BluePixelsOfAUserPictureAreNotDrawn)
{
    // 4-bit picture: black, key blue, a near blue, white.
    Bitmap b = Bitmap::make(4, 1, 4, {{0, 0, 0}, {0, 0, 255}, {0, 0, 254}, {255, 255, 255}});
    b.row(0)[0] = 0x01;
    b.row(0)[1] = 0x23;
    state.SelectUserPicture(files.write("blau.bmp", encodeBmp(b)));
    edit.ApplyPress(state, 600, 600);
    EXPECT_EQ(edit.map().Pixels(601, 601), kBlack);
    EXPECT_EQ(edit.map().Pixels(600, 601), kSilver);            // the grid line left of the square
    EXPECT_EQ(edit.map().Pixels(602, 601), kWhite);             // the key: the square shows
    EXPECT_EQ(edit.map().Pixels(603, 601), (Rgb{85, 85, 85}));  // a near blue becomes its nearest grey
    EXPECT_EQ(edit.map().Pixels(604, 601), kWhite);
}

TEST_F(MapEdit, CorrectionRestoresTheSquareAndKeepsTheTileAsStamp)
{
    edit.ApplyPress(state, 130, 100);  // goblin on square (3, 2)
    state.SelectCorrection();
    edit.ApplyPress(state, 150, 115);
    EXPECT_EQ(differences(edit.map(), BlankBoard()), 0);
    Picture tileS;
    tileS.LoadFromResourceName("S");
    EXPECT_EQ(differences(state.CurrentStamp, tileS), 0);
    EXPECT_TRUE(state.CurrentStamp.Transparent);

    edit.ApplyPress(state, 870, 100);  // the right border strip: no square there
    EXPECT_EQ(differences(edit.map(), BlankBoard()), 0);
    EXPECT_EQ(differences(state.CurrentStamp, tileS), 0);
    EXPECT_TRUE(edit.Modified);
}

TEST_F(MapEdit, FillGreysExactlyOneInteriorAndNothingElse)
{
    state.SelectFill();
    edit.ApplyPress(state, 40, 40);
    EXPECT_EQ(differences(edit.map(), BlankBoard()), 900);
    for (int y = 25; y <= 54; ++y)
        for (int x = 25; x <= 54; ++x)
            ASSERT_EQ(edit.map().Pixels(x, y), kGrey);

    const Picture once = [&] {
        Picture p;
        p.Assign(edit.map());
        return p;
    }();
    edit.ApplyPress(state, 40, 40);  // on grey now: nothing drawn, still an edit
    expectCountedButUnchanged(once);
    edit.ApplyPress(state, 23, 23);  // on the black outline
    expectCountedButUnchanged(once);
}

TEST_F(MapEdit, CorrectionAndFillAtTheEndsOfTheIntRangeDrawNothing)
{
    for (const auto& [x, y] : {std::pair{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}}) {
        MapEditState map;
        state.SelectCorrection();
        map.ApplyPress(state, x, y);
        state.SelectFill();
        map.ApplyPress(state, x, y);
        EXPECT_EQ(differences(map.map(), BlankBoard()), 0) << x << ", " << y;
        EXPECT_TRUE(map.UndoAvailable);
    }
}

TEST_F(MapEdit, FillOutsideASmallerPictureCountsButDrawsNothing)
{
    edit.replaceMap(testing::pictureFrom(testing::greyFile(100, 100, 255)));
    state.SelectFill();
    edit.ApplyPress(state, 300, 300);
    EXPECT_EQ(edit.map().Pixels(50, 50), kWhite);
    EXPECT_TRUE(edit.Modified);
    EXPECT_TRUE(edit.UndoAvailable);
}

TEST_F(MapEdit, FillStillPaintsSolidGreyAfterTheBorderRestoreClearedTheBrush)
{
    edit.RestoreBorder();
    EXPECT_EQ(edit.map().Brush.Style(), BrushStyle::bsClear);
    state.SelectFill();
    edit.ApplyPress(state, 100, 100);
    EXPECT_EQ(edit.map().Pixels(100, 100), kGrey);
}

TEST_F(MapEdit, BorderRestoreOnBlankChangesNothingButCounts)
{
    edit.RestoreBorder();
    expectCountedButUnchanged(BlankBoard());
}

TEST_F(MapEdit, BorderRestoreRepairsADoorAcrossTheBorder)
{
    state.SelectPiece("TUER1", PlacementMode::LeftEdge);
    edit.ApplyPress(state, 30, 30);  // door at x = 15 to 32
    const Picture withDoor = blankWith("TUER1", 15, 25);
    edit.RestoreBorder();
    for (int y = 0; y < 656; ++y)
        for (int x = 0; x < 880; ++x)
            ASSERT_EQ(edit.map().Pixels(x, y), (x <= 24 ? BlankBoard() : withDoor).Pixels(x, y)) << x << ", " << y;
    EXPECT_GT(differences(edit.map(), BlankBoard()), 0);  // the door's inner columns stay
}

TEST_F(MapEdit, BorderRestoreMeasuresThePicturesOwnSize)
{
    const struct {
        int width, height;
        std::vector<std::pair<Point, Rgb>> pixels;
    } cases[] = {
        {500, 400, {{{10, 10}, kSilver},  {{23, 10}, kSilver},   {{23, 23}, kBlack},    {{23, 200}, kBlack},
                    {{24, 200}, kBlack},  {{25, 200}, kWhite},   {{474, 200}, kWhite},  {{475, 200}, kBlack},
                    {{476, 200}, kBlack}, {{477, 200}, kSilver}, {{200, 374}, kWhite},  {{200, 375}, kBlack},
                    {{200, 376}, kBlack}, {{200, 377}, kSilver}, {{499, 399}, kSilver}, {{200, 24}, kBlack},
                    {{200, 25}, kWhite},  {{476, 376}, kBlack},  {{477, 377}, kSilver}, {{22, 200}, kSilver}}},
        // Narrower than two bands: the inner outline runs from x = 24 back to
        // x = W - 25 = 22, the outer one has the single column 23; nothing
        // of the white inside is left.
        {47,
         120,
         {{{21, 60}, kSilver},
          {{22, 60}, kBlack},
          {{23, 60}, kBlack},
          {{24, 60}, kBlack},
          {{25, 60}, kSilver},
          {{22, 24}, kBlack},
          {{24, 24}, kBlack},
          {{22, 95}, kBlack},
          {{24, 95}, kBlack},
          {{22, 23}, kSilver},
          {{23, 23}, kBlack},
          {{24, 23}, kSilver},
          {{22, 96}, kSilver},
          {{23, 96}, kBlack},
          {{24, 96}, kSilver},
          {{23, 97}, kSilver}}},
        {120,
         47,
         {{{60, 21}, kSilver},
          {{60, 22}, kBlack},
          {{60, 23}, kBlack},
          {{60, 24}, kBlack},
          {{60, 25}, kSilver},
          {{24, 22}, kBlack},
          {{24, 24}, kBlack},
          {{95, 22}, kBlack},
          {{95, 24}, kBlack},
          {{23, 22}, kSilver},
          {{23, 23}, kBlack},
          {{23, 24}, kSilver},
          {{96, 22}, kSilver},
          {{96, 23}, kBlack},
          {{96, 24}, kSilver},
          {{97, 23}, kSilver}}},
    };
    for (const auto& c : cases) {
        MapEditState map;
        map.replaceMap(testing::pictureFrom(testing::greyFile(c.width, c.height, 255)));
        map.RestoreBorder();
        for (const auto& [at, colour] : c.pixels)
            EXPECT_EQ(map.map().Pixels(at.x, at.y), colour)
                << c.width << " x " << c.height << " at " << at.x << ", " << at.y;
    }
}

// The border restore as its steps say: four silver bands, then two black
// outlines over them, drawn with the picture's own fills and outlines.
Picture borderAsItsSteps(const Picture& map)
{
    Picture model;
    model.setContent(map.content());
    const int w = model.Width(), h = model.Height();
    model.Brush.SetColor(kSilver);
    model.Brush.SetStyle(BrushStyle::bsSolid);
    model.FillRect(0, 0, w, 24);
    model.FillRect(0, 0, 24, h);
    model.FillRect(w - 24, 0, w, h);
    model.FillRect(0, h - 24, w, h);
    model.Pen.Color = kBlack;
    model.Brush.SetStyle(BrushStyle::bsClear);
    model.Rectangle(23, 23, w - 23, h - 23);
    model.Rectangle(24, 24, w - 24, h - 24);
    return model;
}

// A picture whose neighbouring pixels differ, so that a pixel written where
// it should not be, or left where it should be written, shows.
Picture patterned(int width, int height, int bits)
{
    std::vector<Rgb> table;
    for (int i = 0; bits <= 8 && i < (1 << bits); ++i) {
        const auto v = static_cast<std::uint8_t>(i * 255 / ((1 << bits) - 1));
        table.push_back({v, static_cast<std::uint8_t>(255 - v), v});
    }
    Bitmap b = Bitmap::make(width, height, bits, table);
    const PixelCodec codec(b);
    const std::uint32_t mask = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            codec.setNative(
                b, x, y, (static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u) & mask);
    Picture p;
    p.setContent(std::move(b));
    return p;
}

TEST_F(MapEdit, BorderRestoreIsItsStepsOnEverySizeAndFormatAndUndoesExactly)
{
    // The board, an opened map, and the sizes at which the bands meet and
    // the outlines cross or fall outside the picture. At 53 pixels wide and
    // one bit a pixel the two sides of a row share a byte, which the undo
    // keeps twice, once before and once after the left side is painted.
    const std::pair<int, int> sizes[]
        = {{880, 656}, {500, 400}, {53, 120}, {51, 51},  {50, 50}, {49, 49}, {48, 48}, {47, 120}, {120, 47},
           {30, 90},   {25, 25},   {24, 24},  {23, 200}, {10, 10}, {1, 1},   {1, 300}, {300, 1}};
    for (const int bits : {1, 4, 8, 16, 24, 32})
        for (const auto& [width, height] : sizes) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", " + std::to_string(bits)
                         + " bits");
            MapEditState map;
            map.replaceMap(patterned(width, height, bits));
            // A door drawn across the left border first: the restore writes
            // over pixels an edit changed, and the undo must give the door back.
            state.SelectPiece("TUER1", PlacementMode::LeftEdge);
            map.ApplyPress(state, 30, 30);
            const Bitmap before = map.map().content();
            const Picture expected = borderAsItsSteps(map.map());

            map.RestoreBorder();
            ASSERT_EQ(map.map().content().pixels, expected.content().pixels);
            EXPECT_EQ(map.map().Brush.Color(), expected.Brush.Color());
            EXPECT_EQ(map.map().Brush.Style(), expected.Brush.Style());
            EXPECT_EQ(map.map().Pen.Color, expected.Pen.Color);
            EXPECT_EQ(map.UndoCopy().content().pixels, before.pixels);

            map.UndoLastEdit();
            ASSERT_EQ(map.map().content().pixels, before.pixels);
        }
}

TEST_F(MapEdit, BorderRestoreKeepsForItsUndoOnlyTheRingItWrites)
{
    // The bands are 24 pixels deep and the inner outline lies on the 25th:
    // on the board that is 25 whole rows at the top and at the bottom, and
    // 25 pixels at each end of the 606 rows between.
    edit.RestoreBorder();
    EXPECT_EQ(edit.undoBytes(), std::size_t{2 * 25 * 880 + 2 * 25 * 606});
}

TEST_F(MapEdit, UndoTakesBackOneEditOnly)
{
    edit.ApplyPress(state, 40, 40);
    const Picture afterFirst = [&] {
        Picture p;
        p.Assign(edit.map());
        return p;
    }();
    state.SelectPiece("ORK", PlacementMode::Stamp);
    edit.ApplyPress(state, 100, 40);

    edit.UndoLastEdit();
    EXPECT_EQ(differences(edit.map(), afterFirst), 0);
    EXPECT_FALSE(edit.UndoAvailable);
    EXPECT_TRUE(edit.Modified);
    EXPECT_EQ(differences(edit.UndoCopy(), afterFirst), 0);  // the copy keeps its content

    // A press that draws nothing still replaces the undo copy: the edit
    // before it can no longer be taken back.
    edit.ApplyPress(state, 879, 655);
    EXPECT_TRUE(edit.UndoAvailable);
    edit.UndoLastEdit();
    EXPECT_EQ(differences(edit.map(), afterFirst), 0);

    edit.RestoreBorder();
    EXPECT_TRUE(edit.UndoAvailable);
    edit.UndoLastEdit();
    EXPECT_FALSE(edit.UndoAvailable);
}

TEST_F(MapEdit, ImportantColoursAreZeroOnceTheMapIsEdited)
{
    // Every edit counts, also a press that draws nothing, and an undo does
    // not bring the file's value back; a map only opened keeps it.
    auto importantColours = [](const Picture& p) { return encodeBmp(p.content())[50]; };
    auto file = testing::greyFile(100, 100, 255);
    file[50] = 17;
    edit.replaceMap(testing::pictureFrom(file));
    EXPECT_EQ(importantColours(edit.map()), 17);

    edit.ApplyPress(state, 300, 300);  // beyond the picture: nothing drawn
    EXPECT_EQ(importantColours(edit.map()), 0);
    edit.UndoLastEdit();
    EXPECT_EQ(importantColours(edit.map()), 0);

    MapEditState restored;
    restored.replaceMap(testing::pictureFrom(file));
    restored.RestoreBorder();
    restored.UndoLastEdit();
    EXPECT_EQ(importantColours(restored.map()), 0);
}

TEST_F(MapEdit, UndoCopyNeverShowsLaterDrawing)
{
    edit.ApplyPress(state, 40, 40);
    state.SelectFill();
    edit.ApplyPress(state, 200, 200);
    EXPECT_EQ(edit.UndoCopy().Pixels(200, 200), kWhite);
    EXPECT_EQ(edit.map().Pixels(200, 200), kGrey);
    edit.UndoLastEdit();
    edit.ApplyPress(state, 300, 300);  // drawing after an undo leaves the copy as the map was
    EXPECT_EQ(edit.UndoCopy().Pixels(300, 300), kWhite);
    EXPECT_EQ(edit.UndoCopy().Pixels(200, 200), kWhite);
}

}  // namespace
}  // namespace torvanel
