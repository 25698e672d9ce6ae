/*
 * Checks the decision behind the hover preview: from the placement mode, the cell last hovered and
 * the pointer pixel, HoverPreviewStep answers whether to keep, redraw or clear, where to draw, and
 * which cell to remember. Each row passes its own last cell, so no row depends on an earlier one.
 * A second test covers the cursor numbers chosen from the mode text.
 */
#include "HoverPreview.h"
#include "EditorState.h"

#include <gtest/gtest.h>

namespace torvanel {
namespace {

using Action = HoverStep::Action;

struct HoverCase {
    const char* what;
    PlacementMode mode;
    // The cell remembered from the step before. Cell corners lie at 25 + 32 * n, so {0, 0} matches
    // none of them and cannot give Keep.
    Point last;
    int x, y;
    Action action;
    // Compared for Redraw only; the other rows leave it empty.
    Point drawAt;
    Point cell;
};

TEST(HoverPreview, StepsFollowTheSquareUnderThePointer)
{
    // The cell is (x - 24) / 32 * 32 + 25 in whole numbers: x = 130 gives 106 / 32 = 3, so 121. A
    // left door is drawn 10 pixels before that, at 111.
    const HoverCase cases[] = {
        {"first movement after a reset, square (0, 0)",
         PlacementMode::Stamp,
         {0, 0},
         30,
         30,
         Action::Redraw,
         {25, 25},
         {25, 25}},
        {"the border strip counts as square (0, 0)",
         PlacementMode::Stamp,
         {0, 0},
         3,
         3,
         Action::Redraw,
         {25, 25},
         {25, 25}},
        {"same square again", PlacementMode::Stamp, {25, 25}, 50, 50, Action::Keep, {}, {25, 25}},
        {"next square", PlacementMode::Stamp, {25, 25}, 57, 24, Action::Redraw, {57, 25}, {57, 25}},
        {"door on the left grid line",
         PlacementMode::LeftEdge,
         {0, 0},
         24 + 32 * 3 + 5,
         24 + 32 * 4 + 5,
         Action::Redraw,
         {24 + 32 * 3 - 9, 24 + 32 * 4 + 1},
         {32 * 3 + 25, 32 * 4 + 25}},
        {"door on the top grid line", PlacementMode::TopEdge, {0, 0}, 130, 170, Action::Redraw, {121, 143}, {121, 153}},
        {"entry reaching in from the left",
         PlacementMode::LeftOverhang,
         {0, 0},
         130,
         170,
         Action::Redraw,
         {95, 153},
         {121, 153}},
        {"entry reaching in from above",
         PlacementMode::TopOverhang,
         {0, 0},
         130,
         170,
         Action::Redraw,
         {121, 128},
         {121, 153}},
        {"no fits test at the last column",
         PlacementMode::Stamp,
         {0, 0},
         850,
         630,
         Action::Redraw,
         {825, 601},
         {825, 601}},
        {"correction shows nothing", PlacementMode::Correction, {25, 25}, 30, 30, Action::Clear, {}, {25, 25}},
        {"fill shows nothing", PlacementMode::Fill, {0, 0}, 130, 170, Action::Clear, {}, {121, 153}},
        // A drag held out to the left: the division truncates toward zero.
        {"dragged left of the map", PlacementMode::Stamp, {25, 25}, -60, 40, Action::Redraw, {-39, 25}, {-39, 25}},
        {"dragged far above", PlacementMode::Stamp, {25, 25}, 40, -1000, Action::Redraw, {25, -999}, {25, -999}},
    };
    for (const HoverCase& c : cases) {
        const HoverStep step = HoverPreviewStep(c.mode, c.last, c.x, c.y);
        EXPECT_EQ(step.action, c.action) << c.what;
        if (c.action == Action::Redraw) {
            EXPECT_EQ(step.drawAt, c.drawAt) << c.what;
        }
        // Checked for Clear too: the fill row still moves the cell from {0, 0} to {121, 153}.
        EXPECT_EQ(step.hoverCell, c.cell) << c.what;
    }
}

TEST(HoverPreview, CursorNumberComesFromTheModeText)
{
    EXPECT_EQ(CursorNumberFor(""), 5);
    EXPECT_EQ(CursorNumberFor(kCorrectionModeText), 13);
    EXPECT_EQ(CursorNumberFor(kFillModeText), 37);
    EXPECT_EQ(CursorNumberFor("korrektur-modus"), 37) << "any other text gives the splash";
}

}  // namespace
}  // namespace torvanel
