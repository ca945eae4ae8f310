#include "framework/long_frame_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(LongFrameFilter, IgnoresStutterButGivesInToASlowMachine) {
    LongFrameFilter filter;
    EXPECT_EQ(filter.Count(0.1f), 0.1f);
    for (int frame = 0; frame < 21; ++frame) EXPECT_EQ(filter.Count(0.25f), 0);
    EXPECT_EQ(filter.Count(0.25f), 0.25f);
}

// The curtain and the physics step take a frame exactly as long as their limit; the menus' waits do not. A run at ten
// frames a second has such frames all the time.
TEST(LongFrameFilter, AFrameAtTheLimitIsLongOnlyWhereLongFramesBeginThere) {
    EXPECT_TRUE(IsLongFrame(0.1f, 0.1f));
    EXPECT_FALSE(IsLongFrame(0.1f, 0.1f, LongFrames::PastLimit));

    LongFrameFilter filter(0.1f, LongFrames::PastLimit, 2);
    EXPECT_TRUE(filter.Counts(0.1f));
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(filter.Counts(0.2f));
    EXPECT_TRUE(filter.Counts(0.2f));
    filter.SetLimit(0.1f);
    EXPECT_FALSE(filter.Counts(0.2f));
}

}  // namespace
