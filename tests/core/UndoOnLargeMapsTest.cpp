// The undo of maps opened from files of every size and format, against the
// plainest model of it: a whole copy of the picture taken before each edit.
// The map keeps only what an edit overwrote, so these cases go where that
// could slip: tiles cut from long rows, rows narrower than a tile, pixels
// that share a byte, edits at the picture's edges, fills larger than a
// storage block, edits that draw nothing, and a map replaced after an edit.

#include "MapEditState.h"

#include "EditTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace torvanel {
namespace {

struct PictureCase {
    const char* what;
    int width, height, bits;
    bool gridLines;  // black lines every 50 pixels, so that a fill stays in one cell
};

const PictureCase kPictures[] = {
    {"24-bit, rows cut into tiles", 1000, 700, 24, true},
    {"24-bit, one fill over everything", 1000, 700, 24, false},
    {"8-bit grey", 1500, 300, 8, true},
    {"8-bit, rows narrower than a tile", 40, 1500, 8, false},
    {"4-bit, two pixels a byte", 777, 301, 4, true},
    {"1-bit, eight pixels a byte", 2001, 130, 1, true},
    {"32-bit", 300, 200, 32, true},
    // The border's top band of 23 rows holds more than a storage block of
    // the undo, and so does a single row of this one.
    {"24-bit, border bands larger than a storage block", 16000, 60, 24, true},
    {"24-bit, rows longer than a storage block", 360000, 3, 24, false},
};

std::vector<Rgb> tableFor(int bits)
{
    std::vector<Rgb> table;
    if (bits > 8)
        return table;
    const int entries = 1 << bits;
    for (int i = 0; i < entries; ++i) {
        const auto v = static_cast<std::uint8_t>(i * 255 / (entries - 1));
        table.push_back({v, v, v});
    }
    return table;
}

Picture pictureOf(const PictureCase& c)
{
    Bitmap b = Bitmap::make(c.width, c.height, c.bits, tableFor(c.bits));
    const PixelCodec codec(b);
    const std::uint32_t white = codec.nativeFor(kWhite), black = codec.nativeFor(kBlack);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            codec.setNative(b, x, y, c.gridLines && (x % 50 == 0 || y % 50 == 0) ? black : white);
    Picture p;
    p.setContent(std::move(b));
    return p;
}

// The rows in which the two differ hold their differences within `area`.
::testing::AssertionResult differencesWithin(const Bitmap& before, const Bitmap& after, PixelArea area)
{
    for (int y = 0; y < before.height; ++y) {
        const std::uint8_t *a = before.row(y), *b = after.row(y);
        const auto mismatch = std::mismatch(a, a + before.stride, b);
        if (mismatch.first == a + before.stride)
            continue;
        const std::size_t firstByte = static_cast<std::size_t>(mismatch.first - a);
        std::size_t lastByte = before.stride - 1;
        while (a[lastByte] == b[lastByte])
            --lastByte;
        // The bytes that differ, narrowed to the pixels that do.
        const PixelCodec codec(before);
        auto firstPixel = static_cast<int>(firstByte * 8 / before.bitsPerPixel);
        auto lastPixel = std::min(before.width - 1, static_cast<int>((lastByte * 8 + 7) / before.bitsPerPixel));
        while (codec.native(before, firstPixel, y) == codec.native(after, firstPixel, y))
            ++firstPixel;
        while (codec.native(before, lastPixel, y) == codec.native(after, lastPixel, y))
            --lastPixel;
        if (y < area.top || y >= area.bottom || firstPixel < area.left || lastPixel >= area.right)
            return ::testing::AssertionFailure() << "row " << y << " differs at pixels " << firstPixel << " to "
                                                 << lastPixel << ", outside the changed area " << area.left << ", "
                                                 << area.top << " to " << area.right << ", " << area.bottom;
    }
    return ::testing::AssertionSuccess();
}

class UndoOnLargeMaps : public ::testing::TestWithParam<PictureCase> {
protected:
    testing::StartedEditor editor;
    EditorState& state = editor.state;
    MapEditState edit;
    testing::TempFiles files;
    // The model: the picture from before the latest edit, copied whole.
    Bitmap undoModel;

    void SetUp() override { edit.replaceMap(pictureOf(GetParam())); }

    int width() const { return GetParam().width; }
    int height() const { return GetParam().height; }
    // A white pixel inside the cell of the grid at about that fraction of the picture.
    int cellX(double f) const { return std::min(width() - 1, static_cast<int>(f * width()) / 50 * 50 + 25); }
    int cellY(double f) const { return std::min(height() - 1, static_cast<int>(f * height()) / 50 * 50 + 25); }

    void editing(const std::string& what, const std::function<void()>& change)
    {
        SCOPED_TRACE(what);
        const Bitmap before = edit.map().content();
        change();
        undoModel = before;
        EXPECT_TRUE(edit.UndoAvailable);
        EXPECT_EQ(edit.UndoCopy().content().pixels, undoModel.pixels);
        EXPECT_TRUE(differencesWithin(before, edit.map().content(), edit.changedArea()));
    }

    void press(PlacementMode mode, const char* piece, int x, int y)
    {
        state.SelectPiece(piece, mode);
        editing(std::string(piece) + " at " + std::to_string(x) + ", " + std::to_string(y),
                [&] { edit.ApplyPress(state, x, y); });
    }
    // A black 8 x 8 picture of the user's stamped in column 15 covers pixels
    // 505 to 512: its last pixel lies in the first byte of a tile at 1 and 4
    // bits a pixel, which its last byte must not leave out.
    void stampBlackSquareEndingAtPixel512()
    {
        state.SelectUserPicture(files.write("black.bmp", encodeBmp(Bitmap::make(8, 8, 24))));
        editing("a black square ending at pixel 512", [&] { edit.ApplyPress(state, 32 * 15 + 30, cellY(0.5)); });
    }
    void fill(int x, int y)
    {
        state.SelectFill();
        editing("fill at " + std::to_string(x) + ", " + std::to_string(y), [&] { edit.ApplyPress(state, x, y); });
    }
    void correct(int x, int y)
    {
        state.SelectCorrection();
        editing("correction at " + std::to_string(x) + ", " + std::to_string(y), [&] { edit.ApplyPress(state, x, y); });
    }
    void border()
    {
        editing("border", [&] { edit.RestoreBorder(); });
    }
    void undo()
    {
        SCOPED_TRACE("undo");
        const Bitmap before = edit.map().content();
        edit.UndoLastEdit();
        EXPECT_FALSE(edit.UndoAvailable);
        EXPECT_EQ(edit.map().content().pixels, undoModel.pixels);
        EXPECT_EQ(edit.UndoCopy().content().pixels, undoModel.pixels) << "the copy keeps its content";
        EXPECT_TRUE(differencesWithin(before, edit.map().content(), edit.changedArea()));
    }
};

TEST_P(UndoOnLargeMaps, EveryEditTakesBackToTheWholeCopyFromBeforeIt)
{
    press(PlacementMode::Stamp, "GOBLIN", width() / 2, height() / 2);
    fill(cellX(0.3), cellY(0.3));
    undo();
    undo();  // a second undo finds the map as its copy: nothing changes
    border();
    undo();
    press(PlacementMode::LeftEdge, "TUER1", 3, height() - 20);  // clipped at the left edge
    correct(cellX(0.1), cellY(0.1));
    stampBlackSquareEndingAtPixel512();
    press(PlacementMode::Stamp, "GOBLIN", width() - 5, height() - 5);  // does not fit: draws nothing
    undo();
    fill(0, 0);  // on a grid line or a corner: draws nothing where the line is black
    press(PlacementMode::Stamp, "CHAOS", 30, 30);
    press(PlacementMode::TopOverhang, "TUER1", width() - 10, 2);  // clipped at the top and right
    fill(cellX(0.8), cellY(0.6));
    fill(cellX(0.8), cellY(0.6));  // the same cell again: grey now, nothing drawn
    border();
    press(PlacementMode::Stamp, "GOBLIN", 40, 40);
    undo();
    fill(cellX(0.5), cellY(0.9));
    undo();
}

TEST_P(UndoOnLargeMaps, ACopyOfTheStateUndoesOnItsOwn)
{
    press(PlacementMode::Stamp, "GOBLIN", width() / 2, height() / 2);
    fill(cellX(0.2), cellY(0.7));
    MapEditState copy = edit;
    const Bitmap afterFill = edit.map().content();
    undo();
    EXPECT_EQ(copy.map().content().pixels, afterFill.pixels);
    copy.UndoLastEdit();
    EXPECT_EQ(copy.map().content().pixels, undoModel.pixels);
}

std::string caseName(const ::testing::TestParamInfo<PictureCase>& c)
{
    std::string name = c.param.what;
    std::replace_if(
        name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
}
INSTANTIATE_TEST_SUITE_P(Pictures, UndoOnLargeMaps, ::testing::ValuesIn(kPictures), caseName);

TEST(UndoOnLargeMap, APressKeepsWhatItCoversWhateverTheMapsSize)
{
    testing::StartedEditor editor;
    editor.state.SelectPiece("GOBLIN", PlacementMode::Stamp);
    MapEditState edit;
    edit.replaceMap(pictureOf({"", 2048, 2048, 24, false}));  // 12 MiB
    edit.ApplyPress(editor.state, 1000, 1000);
    // The goblin covers 30 x 30 pixels, 90 bytes of 30 rows: a few tiles.
    EXPECT_LE(edit.undoBytes(), 5 * 4096u);
    EXPECT_GT(edit.undoBytes(), 0u);
}

TEST(UndoOnLargeMap, AMapReplacedAfterAnEditUndoesToThePictureFromBeforeTheEdit)
{
    testing::StartedEditor editor;
    editor.state.SelectPiece("GOBLIN", PlacementMode::Stamp);
    MapEditState edit;
    const Picture first = pictureOf({"", 600, 500, 24, true});
    edit.replaceMap(first);
    edit.ApplyPress(editor.state, 100, 100);
    edit.replaceMap(pictureOf({"", 200, 100, 8, false}));
    EXPECT_EQ(edit.UndoCopy().content().pixels, first.content().pixels);
    edit.UndoLastEdit();
    EXPECT_EQ(edit.map().Width(), 600);
    EXPECT_EQ(edit.map().content().pixels, first.content().pixels);
}

}  // namespace
}  // namespace torvanel
