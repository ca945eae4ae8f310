/*
 * Plays through the turning points of a level: check points and the wipe of paint they start,
 * zones that paint themselves, exits, deaths, and the particles and story texts that go with them.
 * A test builds a small yard from scene data, gives the player inks where it needs them, brings
 * the Zezo to the right place and then reads paint, states and recorded events. Scripts wait for
 * named states, since the frame in which one comes can change with the frame rate; where exact
 * frames matter, the tests step by hand.
 */
#include "engine/graphics/text_mesh.h"
#include "level/auto_paint/logic_auto_paint_manager.h"
#include "level/flow/logic_check_point.h"
#include "level/particles/logic_particle_fire.h"
#include "level/story/story_telling_text_display.h"
#include "level/yard_test.h"
#include "services/profiles/profile_manager.h"
#include "support/easel.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics_manager.h"

namespace {

using enum TerrainColor;
using LevelFlowTest = YardTest;

// Stands 60 units to the right of the start at x = 100, so that a return to it can be told from a
// return to the start.
constexpr const char* kCheckPoint = "  - {template: CheckPoint, at: [160, 80]}\n";
constexpr const char* kGreenZone =
    "  - {template: AutoPaint, at: [300, 74], set: {JX_LogicAutoPaint: {col: Green, quadWidth: 100}}}\n";
// Level number 102 is the one that is entered; the level being left is recorded as 101. The lists
// hold what clearing grants, so a test can check whether it was handed out.
constexpr const char* kExit = R"(
  - template: Exit
    at: [160, 80]
    set:
      JX_LogicChangeLevel:
        levelName: ThreeRooms
        levelNumber: 102
        gameEventstoAddWhenLevelIsCleared: [GetBlueColor]
        achievementsToUnlockNormalWhenLevelIsCleared: [EASTER_EGG]
        extrasUnlockedEventstoAddWhenLevelIsCleared: [HasUnlockedPage3Image00]
        extrasUnviewedArtGalleryEventsToAddWhenLevelIsCleared: [HasUnViewedPage3Image00]
)";

TerrainColor FloorAt(float x) {
    return Easel::ColorAt({x, 77});
}

void PaintFloor(TerrainColor color, float from, float to) {
    Easel::Stroke(color, {{from, 80}, {to, 80}});
}

TEST_F(LevelFlowTest, ACheckPointTakesBackAllPaintOnceAndBecomesTheWayBack) {
    Begin(kCheckPoint);
    Easel::FindAllInks();
    PaintFloor(Blue, 300, 440);
    // Far from the check point as well as near it, as the wipe has to take both.
    PaintFloor(Blue, 700, 800);
    ASSERT_EQ(FloorAt(750), Blue);

    Play("down right\nuntil CheckPoint is Flash\nup right\nuntil CheckPoint is Disactivated within 6");
    EXPECT_EQ(FloorAt(430), Black);
    EXPECT_EQ(FloorAt(750), Black);
    EXPECT_EQ(Easel::PaintUsed(), 0);

    // Moved away to x = 400 first, so that standing at 160 afterwards proves the return.
    Drop(400, 0);
    Zezo().KillIt(Dying::Normal);
    Play("until Zezo is TeleportAppear\nuntil Zezo is Idle\nexpect CheckPoint is Disactivated");
    EXPECT_NEAR(Body().GetPosition().x, 160, 1);
}

TEST_F(LevelFlowTest, AWipeConfinesPaintingOnlyUntilAResetOrALevelChangeCutsItShort) {
    for (const bool changeLevel : {false, true}) {
        Restart();
        Begin(kCheckPoint);
        Easel::FindAllInks();
        Play("down right\nuntil CheckPoint is RemoveAllPainting\nup right");
        // The same stroke is tried twice: during the wipe it must leave nothing, and after the
        // interruption it must take, or the restriction has outlived its wipe.
        PaintFloor(Blue, 700, 800);
        EXPECT_EQ(FloorAt(750), Black);

        if (changeLevel) {
            World().LoadLevel("ThreeRooms", false);
            Play("until scene ThreeRooms");
        } else {
            World().ResetLevel();
        }
        Play("until ready");
        PaintFloor(Blue, 700, 800);
        EXPECT_EQ(FloorAt(750), Blue);
        EXPECT_TRUE(JX_PhysicsManager::Instance->CanUpdateBrownStuff());
    }
}

// The wipe drinks the paint in sight nearest first at one pace, and lasts as long, at any frame rate, in a window that
// shows only this room and in one that shows paint two rooms away.
TEST_F(LevelFlowTest, AWipeKeepsItsPaceAndItsLengthAtAnyFrameRate) {
    for (const engine::Resolution size : {engine::Resolution{1024, 768}, engine::Resolution{2592, 1080}}) {
        float atSixty = 0;
        // 60 comes first because the other rates are measured against its time.
        for (const int fps : {60, 30, 144}) {
            SCOPED_TRACE(fmt::format("{} fps, {}x{}", fps, size.width, size.height));
            Restart({.fps = fps, .size = size});
            Begin(kCheckPoint);
            Easel::FindAllInks();
            PaintFloor(Blue, 300, 640);
            Play("down right\nuntil CheckPoint is RemoveAllPainting\nup right");
            const Ref<JX_LogicCheckPoint> checkPoint = Get<JX_LogicCheckPoint>("CheckPoint");
            // The script stops in the frame in which the wipe was first seen, which counts as the
            // first one. Both waits below share this sum, and the limit of 3 seconds ends them if
            // the state stays.
            float seconds = Game().FrameSeconds();
            const auto runWhile = [&](auto&& going) {
                for (; going() && seconds < 3; seconds += Game().FrameSeconds()) Step();
            };

            // Five beats of a sixtieth of a second: bands of 25 units, beginning at the first paint within 200.
            runWhile([&] { return seconds < 0.075f; });
            // At 60 fps the sum stops at 5 / 60 = 0.083. Five bands of 25 are 125 units, which
            // from the stroke's start at 300 reach about 425: 330 is gone and 600 is still blue.
            EXPECT_EQ(FloorAt(330), Black);
            if (size.width > 2000) {
                EXPECT_EQ(FloorAt(600), Blue);
            }
            runWhile([&] { return checkPoint->GetCurrentState() == LogicState::RemoveAllPainting; });
            if (fps == 60) atSixty = seconds;
            EXPECT_NEAR(seconds, atSixty, 0.05f);
            EXPECT_EQ(FloorAt(600), Black);

            PaintFloor(Green, 300, 440);
            Step(3);
            EXPECT_EQ(FloorAt(400), Green);
        }
    }
}

// A stroke laid in the wipe's last frame goes with the rest, its look and its grip together.
TEST_F(LevelFlowTest, AStrokeLaidAsAWipeClosesIsTakenWhole) {
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fmt::format("{} fps", fps));
        // Filled by the first run, which only counts the frames of the wipe. The second repeats
        // the same steps, so a count of 40 lets it stop after 39 and paint with one frame to go.
        int frames = 0;
        for (const bool laid : {false, true}) {
            Restart({.fps = fps});
            Begin(kCheckPoint);
            Easel::FindAllInks();
            Play("down right\nuntil CheckPoint is RemoveAllPainting\nup right");
            const Ref<JX_LogicCheckPoint> checkPoint = Get<JX_LogicCheckPoint>("CheckPoint");
            if (!laid) {
                for (; checkPoint->GetCurrentState() == LogicState::RemoveAllPainting; ++frames) Step();
                continue;
            }
            Step(frames - 1);
            PaintFloor(Green, 300, 440);
            Step();
            // Confirms that this was the closing frame; otherwise the checks below would say
            // nothing.
            ASSERT_EQ(checkPoint->GetCurrentState(), LogicState::Restoring);
            EXPECT_EQ(FloorAt(400), Black);
            EXPECT_FALSE(JX_PhysicsManager::Instance->HasPaintingInsideRadium({400, kFloorY, 0}, 60));
        }
    }
}

// The curtain lifts while the Zezo is still arriving. Input waits for it, so the first press that the game takes acts;
// a focus lost meanwhile must still leave the pause menu its input.
TEST_F(LevelFlowTest, AfterAReturnToACheckPointTheFirstPressTakenActs) {
    for (const bool loseFocus : {false, true}) {
        Restart();
        Begin(std::string(kCheckPoint) + "  - {template: PauseScreens}\n");
        Play(
            "down right\nuntil CheckPoint is Flash\nup right\nuntil CheckPoint is Disactivated within 6\npress escape\n"
            "tap HudPauseResetLevel\ntap ConfirmResetLevelYes\nuntil Zezo is TeleportAppearStart");
        if (loseFocus) {
            Game().Push({.kind = engine::DeviceEvent::Kind::FocusLost});
            Step();
            Game().Push({.kind = engine::DeviceEvent::Kind::FocusGained});
            Play("until state PauseMainMenu\ntap HudPauseResumeGame\nuntil state Playing");
        }
        // From the floor at 80, a jump has to show within half a second, so a press that was
        // swallowed fails here.
        Play("until ready\npress space\nuntil Zezo.y > 130 within 0.5");
    }
}

TEST_F(LevelFlowTest, AZoneInAnInkThePlayerLacksOutlastsBrushEraserWipeAndReset) {
    Begin(std::string(kCheckPoint) + kGreenZone);
    World().SetGameEventHappened(GameEvent::GetBlueColor);
    JX_HudManager::Instance->AddHudElement("HudTerrainPainter");
    // Blue is owned and green is not, so neither the blue brush nor the eraser, Black, may change
    // the zone.
    for (const TerrainColor brush : {Blue, Black}) {
        PaintFloor(brush, 320, 380);
        Step(3);
        EXPECT_EQ(FloorAt(350), Green);
    }
    Play(
        "until AutoPaint is Idle\ndown right\nuntil CheckPoint is Flash\nup right\nuntil AutoPaint is Flashing\nuntil "
        "AutoPaint is Idle");
    EXPECT_EQ(FloorAt(350), Green);
    World().ResetLevel();
    Step(3);
    EXPECT_EQ(FloorAt(350), Green);
}

TEST_F(LevelFlowTest, AnErasedZoneIsRepaintedByACheckPointEvenAtOnePointAFrame) {
    Begin(std::string(kCheckPoint) + kGreenZone);
    Easel::FindAllInks();
    World().autoPaintManager->InitializeLevel();
    World().ResetLevel();
    JX_BrushManager::Instance->maxNumRepaintsAutopaintPerFrame = 1;
    Step(3);
    PaintFloor(Black, 280, 420);
    Step(3);
    // With all inks found, the eraser does work on the zone. Without this the repaint below would
    // prove nothing.
    ASSERT_EQ(FloorAt(390), Black);

    Play("down right\nuntil CheckPoint is Flash\nup right\nuntil CheckPoint is Restoring");
    EXPECT_EQ(FloorAt(390), Black);
    Step(10);
    EXPECT_EQ(FloorAt(390), Green);
}

TEST_F(LevelFlowTest, TheExitGrantsItsRewardsBehindTheCurtainAndLoadsTheNextLevel) {
    Begin(kExit);
    Play("down right\nuntil Zezo is TeleportDisappear\nup right");
    // The rewards wait for the curtain: while he is still vanishing, blue has not been given.
    EXPECT_FALSE(World().EventHappened(GameEvent::GetBlueColor));
    Play("until scene ThreeRooms\nexpect event GetBlueColor\nexpect event UnlockAchievement_EASTER_EGG");
    EXPECT_EQ(JX_ProfileManager::Instance->GetSelectedProfileLevel(), 102);
    // Returns whether the event was set and takes it away, so the second visit below would show it
    // if it were granted anew.
    EXPECT_TRUE(World().RemoveUnviewedArtGalleryHappened(ExtrasUnviewedArtGalleryEvents::HasUnViewedPage3Image00));

    World().LoadLevel("Yard", false);
    Play("until scene Yard\nuntil ready\ndown right\nuntil scene ThreeRooms");
    EXPECT_FALSE(World().UnviewedArtGalleryHappened(ExtrasUnviewedArtGalleryEvents::HasUnViewedPage3Image00))
        << "a picture that was unlocked before is not new";
}

// A kill that lands in the step in which the Zezo reaches the exit, or while it is teleporting out, must cost the
// level.
TEST_F(LevelFlowTest, AZezoKilledAtTheExitGoesBackToItsCheckPointAtAnyFrameRate) {
    for (const int fps : {30, 60, 144}) {
        for (const bool killedFirst : {true, false}) {
            SCOPED_TRACE(fmt::format("{} fps, killed {} the exit took it", fps, killedFirst ? "before" : "after"));
            Restart();
            Game().SetFps(fps);
            Begin(kExit);
            // Dropped onto the exit, he is killed either just before or just after the step in
            // which it takes him; both must lead back to x = 100 without rewards.
            Drop(160, 0);
            if (killedFirst) Zezo().KillIt(Dying::Normal);
            Step();
            if (!killedFirst) Zezo().KillIt(Dying::Normal);

            Play("until Zezo is Die\nuntil Zezo.x < 101 within 10\nuntil Zezo is Idle\nexpect scene Yard");
            EXPECT_NEAR(Body().GetPosition().x, 100, 1);
            EXPECT_FALSE(World().EventHappened(GameEvent::GetBlueColor));
        }
    }
}

TEST_F(LevelFlowTest, InChallengeModeTheExitRecordsTheLevelAndReturnsToTheMap) {
    AddFile("scenes/SelectLevel.yaml", "objects: []");
    Begin(kExit);
    World().SetChallengeModeActivated(true);
    Play("down right\nuntil scene SelectLevel");
    EXPECT_TRUE(JX_ProfileManager::Instance->HasClearedLevelInChallengeMode(101));
    EXPECT_TRUE(World().HasToDoClearedInChallengeModeAnimation(101));
    EXPECT_FALSE(World().EventHappened(GameEvent::UnlockAchievement_EASTER_EGG));
}

TEST_F(LevelFlowTest, ParticlesThatNobodyHoldsFreeThemselvesAndAFlameWaitsToBePutOut) {
    Begin();
    const auto start = [](ParticleType type) {
        return World().InitParticle(type, ParticleAnchor::MiddleCenter, {200, 200, -7}, {}, 20);
    };
    using enum ParticleType;
    const std::array fleeting{start(Bounce), start(Paint),     start(Sticked),
                              start(Spark),  start(JumpStart), start(Cursor)};
    const Ref<JX_LogicParticleFire> flame = start(Fire).As<JX_LogicParticleFire>();
    Watch(1);
    for (const auto particle : fleeting) EXPECT_FALSE(particle->IsActive()) << particle->Name();

    // The flame still burns after the time in which the others ended; it leaves only when told to
    // finish, through an end animation.
    ASSERT_EQ(flame->GetCurrentState(), LogicState::PerformingAnimation);
    flame->FinishParticlePerformingAnimation();
    Step(3);
    EXPECT_EQ(flame->GetCurrentState(), LogicState::PerformingAnimationEnd);
    Watch(1);
    EXPECT_FALSE(flame->IsActive());
}

TEST_F(LevelFlowTest, AStoryLineFadesInAndTurnsBackFromWhereItIs) {
    Begin("  - {name: Line, components: {TextMesh: , JX_StoryTellingTextDisplay: {color: Black}}}");
    const auto line = Get<JX_StoryTellingTextDisplay>("Line");
    const auto mesh = Get<engine::TextMesh>("Line");
    line->SetText(nullptr);
    line->Show();
    // Half the alpha takes about 30 frames. Hiding starts from that 0.5, and about 15 frames more
    // bring it to 0.25 instead of starting from 1.
    Step(31);
    EXPECT_EQ(mesh->Text(), "ERROR");
    EXPECT_NEAR(mesh->GetColor().a, 0.5f, 0.03f);
    line->Hide();
    Step(16);
    EXPECT_NEAR(mesh->GetColor().a, 0.25f, 0.03f);
}

TEST(StoryText, WrapsAfterWholeWordsCountingCodePoints) {
    // With a width of 5, a line breaks after the first word that brings the count to 5 or more:
    // "one" and its space make 4, so "two" still joins them. A break already in the text starts
    // the count anew. Three kana count 6, so the fourth goes to the next line, while Korean still
    // waits for its space.
    const std::pair<const char*, const char*> cases[] = {
        {"one two three four", "one two \nthree \nfour"},
        {"unbreakable", "unbreakable"},
        {"ab\ncd ef gh", "ab\ncd ef \ngh"},
        {"жук шёл домой", "жук шёл \nдомой"},
        // Wide glyphs count twice; Japanese ends a line between characters, but never before closing punctuation.
        {"あいうえ", "あいう\nえ"},
        {"あいう。え", "あいう。\nえ"},
        {"あいう\nえお", "あいう\nえお"},
        {"가나다 라", "가나다 \n라"},
    };
    for (const auto& [text, wrapped] : cases) EXPECT_EQ(PutReturn(text, 5), wrapped);
}

}  // namespace
