/*
 * Checks the overlap, containment, relative and bounding-box arithmetic of quads, mostly against a
 * 10 by 10 square around the origin, whose sides lie at -5 and 5.
 */
#include "framework/quad.h"

#include <gtest/gtest.h>

namespace {

const JX_Quad kSquare({0, 0, 3}, 10, 10);

TEST(Quad, TouchingCountsAsOverlappingOnEverySide) {
    for (const Vec2& side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        // Centres 11 apart with half sizes of 5 leave a gap of 1, which a border or a shift of 1
        // along that axis just closes.
        const JX_Quad apart(Vec3(side * 11.0f, 0), 10, 10);
        const Vec2 border = glm::abs(side);
        EXPECT_FALSE(kSquare.Overlaps(apart));
        EXPECT_TRUE(kSquare.Overlaps(apart, border.x, border.y));
        EXPECT_FALSE(kSquare.Overlaps(apart, border.y, border.x));
        EXPECT_TRUE(kSquare.Overlaps(apart, 0, 0, side, {}));
        EXPECT_TRUE(kSquare.Overlaps(apart, 0, 0, {}, -side));

        EXPECT_TRUE(kSquare.IsPointInsideQuad(side * 5.0f));
        EXPECT_FALSE(kSquare.IsPointInsideQuad(side * 6.0f));
        EXPECT_TRUE(kSquare.IsPointInsideQuad(side * 6.0f, side));
        EXPECT_TRUE(kSquare.IsPointInsideQuad(side * 6.0f, border.x, border.y));
    }
}

TEST(Quad, CompleteOverlapWorksBothWaysButNotCrosswise) {
    const JX_Quad large({}, 20, 20);
    EXPECT_TRUE(kSquare.CompleteOverlaps(large, {5, 0}));
    EXPECT_TRUE(large.CompleteOverlaps(kSquare));
    EXPECT_FALSE(kSquare.CompleteOverlaps(large, {6, 0}));
    EXPECT_FALSE(kSquare.CompleteOverlaps(JX_Quad({}, 20, 4)));
}

TEST(Quad, RelativeMeasuresAreFractionsOfItsOwnSize) {
    // The other quad spans 3 to 23 across and -40 to 0 in height, so 2 of 10 and 5 of 10 are
    // shared; the sign tells on which side.
    EXPECT_EQ(kSquare.GetRelativeOverlap(JX_Quad({13, -20, 0}, 20, 40)), Vec2(0.2f, -0.5f));
    EXPECT_EQ(kSquare.GetRelativeOverlap(kSquare), Vec2(0, 0));
    // Measured from the lower left corner: (-10 + 5) / 10 is -0.5 and (5 + 5) / 10 is 1.
    EXPECT_EQ(kSquare.GetRelativePosition({-10, 5}), Vec2(-0.5f, 1));
}

TEST(Quad, GrowsToTheBoundingBoxAndKeepsItsDepth) {
    JX_Quad area = kSquare;
    area.AddQuadToTotalArea(JX_Quad({100, -10, 9}, 10, 10));
    // Together the two span -5 to 105 across and -15 to 5 in height; the depth of 9 is ignored.
    EXPECT_EQ(area.GetCenterPosition(), Vec3(50, -5, 3));
    EXPECT_EQ(Vec2(area.width, area.height), Vec2(110, 20));
}

}  // namespace
