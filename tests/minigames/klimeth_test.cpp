/*
 * Plays Klimeth with keys and scripted steps, and checks walking, eating paint, the effect of
 * falling boxes and the pace at which they come. Tests begin with the intro over and its paint
 * still on the floor, to which they add boxes of their own through Drop. A simulated player,
 * SweepForGold, reads the positions of the boxes before a frame and steers by them. A test that
 * restarts the game loses what SetUp did and has to enter the scene again.
 */
#include "minigames/klimeth/logic_klimeth_box.h"
#include "minigames/klimeth/logic_player_klimeth.h"
#include "minigames/klimeth/mini_game_klimeth_object_manager.h"
#include "minigames/minigame_test.h"
#include "terrain/physics/physics.h"
#include "terrain/physics/physics_manager.h"

namespace {

using engine::Key;

constexpr float kFloorY = -110;

class KlimethMinigame : public MinigameTest {
protected:
    void SetUp() override {
        Enter("Klimeth");
        SkipIntro();
    }

    static float KlimethX() { return JX_LogicPlayerKlimeth::Instance->GetBody()->GetPosition().x; }
    static Vec3 PlaceOf(Ref<JX_LogicKlimethBox> box) {
        return box->GetComponentInChildren<JX_Physics>()->GetPosition();
    }
    // Paint up to 12 units to either side of x counts as well, since the probe is a circle around
    // a point at floor height.
    static bool IsPainted(float x) { return JX_PhysicsManager::Instance->HasPaintingInsideRadium({x, kFloorY, 0}, 12); }

    // Launches a box the scene already has instead of making one. A second call may take the same
    // box, so let the first one land before dropping another.
    static Ref<JX_LogicKlimethBox> Drop(float x, TerrainColor color, bool atOnce = true) {
        const auto box = engine::FindComponents<JX_LogicKlimethBox>().back();
        box->Empieza({x, 200, -6}, color, atOnce);
        return box;
    }

    // Ripe means idle and already sunk below 151. The 44 units to either side are the width in
    // which the sweeper keeps clear.
    static bool IsUnderRipeBox(float x) {
        return std::ranges::any_of(engine::FindComponents<JX_LogicKlimethBox>(), [&](auto box) {
            return box->GetCurrentState() == LogicState::Idle && PlaceOf(box).y < 151 &&
                   std::abs(PlaceOf(box).x - x) < 44;
        });
    }

    /// Walks to and fro, turning back before boxes that are about to fall.
    float SweepForGold() {
        float heading = 1;
        while (Controller().IsPlaying() && Controller().GetPuntuation() < Controller().mGoldMedalPoints) {
            const float x = KlimethX();
            // Turns only while the present spot is clear; once under a ripe box it walks on to get
            // out. With a box at 170 and Klimeth at 100 heading right, the box is 70 away now but
            // 30 away from 140, so it turns.
            if (!IsUnderRipeBox(x) && IsUnderRipeBox(x + heading * 40)) heading = -heading;
            // Multiplying by the heading lets one test serve both ends: -220 heading left gives
            // 220 and turns, and after the turn it gives -220, so the heading does not flip back.
            if (x * heading > 215) heading = -heading;
            Hold(Key::Left, heading < 0);
            Hold(Key::Right, heading > 0);
            Step();
        }
        return Controller().GetPuntuation();
    }
};

TEST_F(KlimethMinigame, WalksOneWayAtATimeWithinTheFloorAndScoresOnlyForPaint) {
    // Left and D pull opposite ways, so Klimeth should stay near the middle and leave the paint at
    // 110 alone.
    Play("down left\ndown d\nwait 0.5\nup left\nup d");
    EXPECT_NEAR(KlimethX(), 0, 3);
    EXPECT_TRUE(IsPainted(110));
    Play("down right\nuntil Klimeth.x > 30");
    EXPECT_EQ(Controller().GetScore(), 0);
    Play("wait 2");
    // The body stops when its edge, not its centre, reaches the end of the floor at 240.
    EXPECT_EQ(KlimethX(), 240 - JX_LogicPlayerKlimeth::Instance->GetBody()->GetWidth() / 2);
    EXPECT_GT(Controller().GetScore(), 0);
    // Probes 10 apart with a radius of 12 overlap, so no strip of paint can hide between them.
    for (int x = 60; x <= 240; x += 10) EXPECT_FALSE(IsPainted(static_cast<float>(x))) << x;
}

TEST_F(KlimethMinigame, EatsAsMuchAtAnyFrameRate) {
    // A walk across the paint of the intro's boxes, which pays a bite at a time.
    const auto scoreOfAWalk = [&](int fps) {
        Restart({.fps = fps});
        Enter("Klimeth");
        SkipIntro();
        // The wait is in seconds, so the walk lasts 60 frames at 24 a second and 600 at 240.
        Play("down right\nwait 2.5\nup right");
        return Controller().GetScore();
    };
    const int atSixty = scoreOfAWalk(60);
    EXPECT_GT(atSixty, 0);
    // Where the bites fall on the paint may differ by a bite at each end of the walk.
    constexpr int kTwoBites = 2 * 150;
    for (const int fps : {24, 30, 45, 90, 144, 240}) EXPECT_NEAR(scoreOfAWalk(fps), atSixty, kTwoBites) << fps;
}

TEST_F(KlimethMinigame, ABoxSplashesWipesOrKills) {
    Drop(-200, TerrainColor::Green);
    Play("wait 1.7");
    EXPECT_TRUE(IsPainted(-200));

    // Black falls 5 units beside the green splash and must wipe it, while the paint at 110 shows
    // that the wiping stays local.
    Drop(-195, TerrainColor::Black);
    Play("wait 1.7");
    EXPECT_FALSE(IsPainted(-200));
    EXPECT_TRUE(IsPainted(110));

    // Klimeth has not moved from the middle, so a box at 30 hits it. The run ends and the box
    // leaves no paint there.
    Drop(30, TerrainColor::Blue);
    Play("until Klimeth is Die within 1.2\nwait 1");
    EXPECT_FALSE(IsPainted(30));
    EXPECT_FALSE(Controller().IsPlaying());
}

TEST_F(KlimethMinigame, APauseHoldsASinkingBoxAndARetryPutsItAway) {
    const auto box = Drop(-200, TerrainColor::Red, /*atOnce=*/false);
    Play("wait 1\npress escape\nuntil state MinigamePause");
    const float height = PlaceOf(box).y;
    EXPECT_LT(height, 200);
    Play("wait 10");
    // Compared exactly, because a paused box must not sink at all.
    EXPECT_EQ(PlaceOf(box).y, height);

    Play("tap HudPauseMinigameResumeGame\nuntil state Minigame");
    RetryFromPause();
    SkipIntro();
    EXPECT_EQ(box->GetCurrentState(), LogicState::Disactivated);
    EXPECT_FALSE(IsPainted(-200));
}

TEST_F(KlimethMinigame, DropsQuickenToALimit) {
    const auto boxes = Get<JX_MiniGameKlimethObjectManager>("Game");
    // Two minutes' worth of updates at 60 frames a second, given to the manager alone, so the run
    // cannot end in the meantime.
    for (int frame = 0; frame < 120 * 60; ++frame) boxes->UpdateManager();
    EXPECT_EQ(boxes->GetDropInterval(), 0.4f);
    RetryFromPause();
    EXPECT_GT(boxes->GetDropInterval(), 1);
}

TEST_F(KlimethMinigame, IdlenessEarnsNothingAndWatchfulSweepingEarnsGold) {
    Play("until state MinigameFinish within 90");
    EXPECT_EQ(Controller().GetScore(), 0);

    // The sweeper is far from perfect, so it gets several tries; every one of them is worth a medal.
    float best = 0;
    for (unsigned seed = 1; seed <= 8 && best < Controller().mGoldMedalPoints; ++seed) {
        Restart({.seed = seed});
        Enter("Klimeth");
        const float score = SweepForGold();
        EXPECT_GE(score, Controller().mBronzeMedalPoints) << seed;
        best = std::max(best, score);
    }
    EXPECT_GE(best, Controller().mGoldMedalPoints);
}

}  // namespace
