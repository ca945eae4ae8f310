/*
 * Checks the script language by its results: which lines are refused, what a failure says, how
 * repeats count and whether a seed fixes a run. The tests play short scripts through the fixture's
 * Play. A line that cannot be read must throw BadScript, and one that does not hold in play must
 * throw Failure.
 */
#include "playtest/script.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "playtest/observer.h"
#include "support/game_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Script = GameTest;

TEST_F(Script, BadLinesAreRefusedBeforeAnythingIsPlayed) {
    for (const char* line :
         {"jump", "wait soon", "press enter", "stroke 1 2 3", "until Zezo is Happy", "expect Zezo.z > 1", "repeat 2",
          "end", "start Menu quickly", "include nowhere.steps", "finger 1 down"}) {
        EXPECT_THROW(Play(std::string("start ThreeRooms\n") + line), playtest::BadScript) << line;
    }
    // The good first line would have stepped frames by now if lines were read only as they are
    // played.
    EXPECT_EQ(engine::FrameCount(), 0);
}

TEST_F(Script, AFailureNamesTheLineTheSceneAndThePlayer) {
    Play("start ThreeRooms\nuntil ready");
    const std::pair<const char*, const char*> kCases[] = {{"until Zezo.x > 5000 within 0.1", "not so"},
                                                          {"tap HudNothing", "is not there"},
                                                          {"stroke 5000 80", "off screen"},
                                                          {"stroke 200 80", "painter does not take"}};
    for (const auto& [line, reason] : kCases) {
        // The comment puts the failing line second, hence ":2: ". The outer parentheses keep the
        // comma of the capture list from splitting the macro's arguments.
        EXPECT_THAT(([&, line = line] { Play(std::string("# a comment\n") + line); }),
                    ThrowsMessage<playtest::Failure>(AllOf(HasSubstr(std::string(":2: ") + line), HasSubstr(reason),
                                                           HasSubstr("ThreeRooms"), HasSubstr("Zezo at ("))));
    }
}

TEST_F(Script, AnErrorLoggedBetweenFramesFailsTheNextLineThatEnds) {
    Play("start ThreeRooms\nuntil ready");
    // As drawing a shot might: nothing steps the game between the error and the end of the script.
    engine::LogError("a shader does not compile");
    EXPECT_THAT([&] { Play("print Zezo"); }, ThrowsMessage<playtest::Failure>(AllOf(
                                                 HasSubstr(":1: print Zezo"), HasSubstr("a shader does not compile"))));
}

TEST_F(Script, RepeatsNest) {
    Play("repeat 2\nrepeat 3\nwait 0.5\nend\nwait 1\nend");
    // Two rounds of 3 * 0.5 + 1 seconds make 5 seconds, at 60 frames each.
    EXPECT_EQ(engine::FrameCount(), 5 * 60);
}

TEST_F(Script, OneSeedGivesOneRun) {
    const auto run = [&](unsigned seed) {
        Restart({.seed = seed, .size = {400, 240}});
        Play("profile solutions/profiles/up-to-yellow.xml\nstart ZezoYard\nmonkey 8");
        return std::pair(playtest::DescribeGame(), Game().Capture().pixels);
    };
    const auto first = run(7);
    EXPECT_FALSE(first == run(8));
    // Seed 7 is played again after seed 8, so a trace left by another run would show here too.
    EXPECT_TRUE(first == run(7));
}

}  // namespace
