#include "WindowPlacement.h"
#include "WindowFrame.h"

#include <gtest/gtest.h>

namespace torvanel {
namespace {

TEST(WindowPlacement, CentresByHalfTheDifferenceRoundedTowardZeroAndNeverNegative)
{
    struct Case {
        QRect area;
        QSize outer;
        QPoint expected;
    };
    const Case cases[] = {
        {{100, 50, 600, 400}, {254, 222}, {273, 139}},
        {{0, 0, 1024, 768}, {233, 234}, {395, 267}},     // odd differences round down
        {{100, 100, 253, 221}, {254, 222}, {100, 100}},  // -1 / 2 is 0, not -1
        {{100, 100, 251, 219}, {254, 222}, {99, 99}},    // -3 / 2 is -1
        {{-300, -20, 100, 100}, {254, 222}, {0, 0}},     // off the left and top edges
        {{-50, 300, 700, 500}, {254, 222}, {173, 439}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredPosition(c.area, c.outer), c.expected) << c.area.x() << ", " << c.area.y();
}

TEST(WindowPlacement, TheWindowManagersFrameInScreenPixelsBecomesTheProgramsPixels)
{
    struct Case {
        QMargins device;
        qreal ratio;
        QMargins expected;
    };
    const Case cases[] = {
        {{1, 21, 1, 5}, 1.0, {1, 21, 1, 5}},
        {{2, 42, 2, 10}, 2.0, {1, 21, 1, 5}},
        // 1.33 and 20.67; the sums 2.67 and 26: the nearest, so that the
        // outer size is the nearest too.
        {{2, 31, 2, 8}, 1.5, {1, 21, 2, 5}},
        // One-pixel borders at 2: each is half a pixel, both one.
        {{1, 20, 1, 5}, 2.0, {1, 10, 0, 3}},
        {{1, 20, 1, 5}, 1.5, {1, 13, 0, 4}},
        {{4, 20, 4, 4}, 0.0, {4, 20, 4, 4}},  // no ratio known: as announced
    };
    for (const Case& c : cases)
        EXPECT_EQ(logicalFrameMargins(c.device, c.ratio), c.expected) << c.ratio;
}

}  // namespace
}  // namespace torvanel
