#include "WindowPlacement.h"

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

}  // namespace
}  // namespace torvanel
