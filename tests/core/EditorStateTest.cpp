/*
 * Drives an EditorState through selections and checks that stamp, placement mode and mode text
 * change together or not at all. Selecting a piece or a user picture replaces the stamp and clears
 * the mode text, while correction and fill change only mode and text. A selection that throws must
 * leave all three as the last successful one set them.
 */
#include "EditorState.h"

#include "EditTestSupport.h"
#include "EditorError.h"
#include "LonelyPipe.h"

#include <gtest/gtest.h>

namespace torvanel {
namespace {

using testing::LonelyPipe;
using testing::StartedEditor;

TEST(EditorState, StartsWithTheGoblinAndAFixedBlueKey)
{
    StartedEditor e;
    Picture goblin;
    goblin.LoadFromResourceName("GOBLIN");
    EXPECT_EQ(testing::differences(e.state.CurrentStamp, goblin), 0);
    EXPECT_TRUE(e.state.CurrentStamp.Transparent);
    EXPECT_EQ(e.state.CurrentStamp.TransparentColor, kKeyBlue);
    EXPECT_EQ(e.state.CurrentStamp.TransparentMode, TransparencyKind::tmFixed);
    EXPECT_EQ(e.state.PlacementMode, PlacementMode::Stamp);
    EXPECT_EQ(e.state.FurnitureKind, 0);
    EXPECT_EQ(e.state.FurnitureView, 1);
    EXPECT_TRUE(e.state.PreviewClearFlag);
    EXPECT_EQ(e.state.ModeText(), "");
}

// The mode text is empty for the piece placements and names the tool for correction and fill,
// whatever was selected before.
TEST(EditorState, SelectionsKeepModeAndModeTextInStep)
{
    using Step = void (*)(EditorState&);
    // Lambdas without captures convert to plain function pointers, so each case can list its steps
    // as data.
    const Step piece = [](EditorState& s) { s.SelectPiece("ORK", PlacementMode::Stamp); };
    const Step door = [](EditorState& s) { s.SelectPiece("TUER1", PlacementMode::LeftEdge); };
    const Step correction = [](EditorState& s) { s.SelectCorrection(); };
    const Step fill = [](EditorState& s) { s.SelectFill(); };
    const struct {
        const char* name;
        std::vector<Step> steps;
        PlacementMode mode;
        std::string text;
    } cases[] = {
        {"correction", {correction}, PlacementMode::Correction, "Korrektur-Modus"},
        {"fill", {fill}, PlacementMode::Fill, "Füll-Modus"},
        {"correction then piece", {correction, piece}, PlacementMode::Stamp, ""},
        {"piece then fill", {piece, fill}, PlacementMode::Fill, "Füll-Modus"},
        {"fill then door", {fill, door}, PlacementMode::LeftEdge, ""},
        {"fill then correction", {fill, correction}, PlacementMode::Correction, "Korrektur-Modus"},
        {"piece twice", {piece, piece}, PlacementMode::Stamp, ""},
    };
    for (const auto& c : cases) {
        // A new editor for each case keeps the mode and text of one sequence out of the next.
        StartedEditor e;
        for (Step step : c.steps)
            step(e.state);
        EXPECT_EQ(e.state.PlacementMode, c.mode) << c.name;
        EXPECT_EQ(e.state.ModeText(), c.text) << c.name;
    }
}

TEST(EditorState, ModeToolsLeaveTheStampAlone)
{
    StartedEditor e;
    // A piece other than the goblin of the start, so that a mode tool resetting the stamp to its
    // initial picture would be noticed.
    e.state.SelectPiece("SKELETT", PlacementMode::Stamp);
    e.state.SelectFill();
    e.state.SelectCorrection();
    Picture skeleton;
    skeleton.LoadFromResourceName("SKELETT");
    EXPECT_EQ(testing::differences(e.state.CurrentStamp, skeleton), 0);
}

TEST(EditorState, ModeTextGoesToTheAttachedSlot)
{
    // Declared before the editor and therefore destroyed after it.
    StoredModeText statusBar;
    StartedEditor e;
    e.state.attachModeText(statusBar);
    e.state.SelectCorrection();
    EXPECT_EQ(statusBar.text(), "Korrektur-Modus");
    // Clearing counts as a change too: the empty text has to reach the slot, or the status bar
    // would go on showing the correction mode.
    e.state.SelectPiece("GOBLIN", PlacementMode::Stamp);
    EXPECT_EQ(statusBar.text(), "");
}

TEST(EditorState, FailedLoadsLeaveStampModeAndText)
{
    testing::TempFiles files;
    StartedEditor e;
    // Zombie, then fill: a successful load would end in Stamp mode with an empty text, so a
    // failing one that sets either too early shows up below.
    e.state.SelectPiece("ZOMBIE", PlacementMode::Stamp);
    e.state.SelectFill();
    const std::string vanished = files.path("weg.bmp");
    // Sixteen bytes that begin with XY where a bitmap has BM.
    const std::string notBitmap = files.write("kaputt.bmp", {'X', 'Y', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});

    EXPECT_THROW(e.state.SelectPiece("ALTAR5", PlacementMode::Stamp), EditorError);
    EXPECT_THROW(e.state.SelectUserPicture(vanished), EditorError);
    EXPECT_THROW(e.state.SelectUserPicture(notBitmap), EditorError);
    // Opening a named pipe for reading normally blocks until someone opens it for writing; the
    // selection has to fail instead of hanging the editor.
    LonelyPipe pipe(files.path("rohr.bmp"), LonelyPipe::Missing::Writer);
    EXPECT_THROW(e.state.SelectUserPicture(pipe.path()), EditorError);
    EXPECT_FALSE(pipe.rescued()) << "waited on a pipe nobody writes to";

    // Checked once after all four failures.
    Picture zombie;
    zombie.LoadFromResourceName("ZOMBIE");
    EXPECT_EQ(testing::differences(e.state.CurrentStamp, zombie), 0);
    EXPECT_EQ(e.state.PlacementMode, PlacementMode::Fill);
    EXPECT_EQ(e.state.ModeText(), "Füll-Modus");
}

TEST(EditorState, UserPictureBecomesAStampWithTheBlueKey)
{
    testing::TempFiles files;
    StartedEditor e;
    // Starting from correction means the load itself has to bring back Stamp mode and clear the
    // text.
    e.state.SelectCorrection();
    e.state.SelectUserPicture(files.write("eigen.bmp", testing::greyFile(40, 20, 128)));
    EXPECT_EQ(e.state.CurrentStamp.Width(), 40);
    EXPECT_EQ(e.state.CurrentStamp.TransparentColor, kKeyBlue);
    EXPECT_TRUE(e.state.CurrentStamp.Transparent);
    EXPECT_EQ(e.state.PlacementMode, PlacementMode::Stamp);
    EXPECT_EQ(e.state.ModeText(), "");

    // The width falls from 40 to 0, so the earlier picture is really replaced and not kept.
    e.state.SelectUserPicture(files.write("leer.bmp", {}));  // an empty file is an empty stamp, no fault
    EXPECT_EQ(e.state.CurrentStamp.Width(), 0);
}

}  // namespace
}  // namespace torvanel
