/*
 * Plays short scenes with the Zezo in a yard level and checks how it walks, jumps, dies, idles,
 * sticks to paint and changes form. A test starts its level with Begin, which takes extra objects
 * and loader settings as text, and then steers through Play scripts or direct calls. Results are
 * read from the body's position, from the clip, or from the string of states that Watch gathers
 * frame by frame. A key sent "down" stays held until its "up", so a later Watch or loop runs with
 * it pressed. Tests that begin a second level call Restart first.
 */
#include "engine/graphics/sprite.h"
#include "framework/messages.h"
#include "hud/focus/hud_focus_point_darkness.h"
#include "level/yard_test.h"
#include "level/zezo/logic_zezo_aura.h"
#include "menus/menu_manager.h"
#include "services/profiles/profile_manager.h"

namespace {

using ZezoTest = YardTest;

// Passed as the second argument of Begin, this replaces the default "levelNumber: 101" rather than
// adding to it.
constexpr const char* kBaby = "zezoType: BabyZezo";
// The two leading spaces make this an entry of the scene's object list. Begin inserts it as a
// format argument, so its braces stay single.
constexpr const char* kBrownWall =
    "  - {template: AutoPaint, at: [24, 120], set: {JX_LogicAutoPaint: {col: Brown, quadWidth: 10, quadHeight: 200}}}";

TEST_F(ZezoTest, WalksTurnsAndJumpsAsFarAsLevelsAssume) {
    Begin();
    Play("down left");
    EXPECT_EQ(Watch(0.5f), "Idle Turn WalkStart Walk");
    // A second of walking brings the Zezo to its full pace, and right stays held through the jump,
    // which the distance below depends on.
    Play("up left\ndown right\nwait 1");

    const Vec3 takeOff = Body().GetPosition();
    float top = 0;
    Play("press space\nuntil Zezo is JumpStart");
    // Landing ends the loop; the 120 frames only keep a jump that never lands from hanging the
    // test.
    for (int frame = 0; frame < 120 && !Body().IsGrounded(); ++frame, Step())
        top = std::max(top, Body().GetPosition().y);
    EXPECT_NEAR(top - takeOff.y, 58, 4);
    EXPECT_NEAR(Body().GetPosition().x - takeOff.x, 81, 6);
}

TEST_F(ZezoTest, APressJustBeforeLandingJumpsButAnEarlyOneIsLost) {
    Begin();
    // Drops the Zezo from 150, presses jump once its feet are below the given height, and tells
    // whether a jump follows within two seconds. The position is the body's centre, so with a body
    // 48 high a press at 40 waits for y < 80 + 40 + 24 = 144.
    const auto jumpsAfterPressAt = [&](float height) {
        Drop(200, 150);
        Play(fmt::format("until Zezo.y < {}", kFloorY + height + Body().GetHeight() / 2));
        Zezo().Jump();
        return Watch(2).find("JumpStart") != std::string::npos;
    };
    JX_HudManager::Instance->SetHudMode(HudMode::TwoFingers);
    EXPECT_TRUE(jumpsAfterPressAt(40));
    EXPECT_FALSE(jumpsAfterPressAt(120));
    JX_HudManager::Instance->SetHudMode(HudMode::Accelerometer);
    // A press at 40 counted with two fingers, so the mode alone makes the difference here.
    EXPECT_FALSE(jumpsAfterPressAt(40));
}

TEST_F(ZezoTest, DiesInTheWayItIsKilledAndReturns) {
    Begin();
    const std::pair<Dying, const char*> deaths[] = {
        {Dying::Fire, "Die"}, {Dying::Smashed, "DieSmashed"}, {Dying::Sucked, "TeleportDisappear"}};
    for (const auto& [way, clip] : deaths) {
        // The Zezo dies at x = 300, well away from the start at 100, so that x < 101 afterwards
        // proves its return.
        Drop(300, 0);
        Body().Owner().SendUpwards(msg::KillIt, way);
        Step(3);
        EXPECT_EQ(Clip(), clip);
        // Walking on to x = 120 shows that control is back, and releasing the key leaves the next
        // death a standing Zezo.
        Play("until Zezo.x < 101\nuntil ready\ndown right\nuntil Zezo.x > 120\nup right");
    }
    Drop(1280, 0);
    Play("until Zezo is DieByFalling\nuntil Zezo.x < 101");
}

TEST_F(ZezoTest, SurvivesBoxesAndAnythingWhileImmortal) {
    Begin();
    // None of these calls may have an effect. They share the one check at the end, since a dead or
    // paralysed Zezo would not get from 100 to 150 within a second.
    Zezo().KillIt(Dying::Box);
    World().SetGodMode(true);
    Zezo().KillIt(Dying::Normal);
    World().SetGodMode(false);
    // God mode is off again by now, so this kill is stopped by the disabled dying alone.
    Zezo().SetEnableDie(false);
    Zezo().KillIt(Dying::Normal);
    Zezo().Paralize();
    Play("down right\nuntil Zezo.x > 150 within 1");
}

TEST_F(ZezoTest, IdlesAsTheWeatherHasIt) {
    const std::pair<const char*, const char*> climates[] = {{"Normal", "Idle IdleBlink Idle"},
                                                            {"Hot", "Idle IdleToHot IdleHot"}};
    for (const auto& [climate, states] : climates) {
        Restart();
        Begin("", fmt::format("levelTemperature: {}", climate));
        // Begin has already let half a second pass, so the level is reset before the idle states
        // are timed.
        World().ResetLevel();
        EXPECT_EQ(Watch(3.5f), states);
    }
    // The hot level, last in the list, is still running, so the Zezo must leave its hot idle
    // before it can walk.
    Play("down right\nuntil Zezo is HotToIdle\nuntil Zezo is Walk");

    Restart();
    Begin("", "levelTemperature: VeryCold");
    Play("until Zezo is IdleCold\nuntil Zezo is Sneeze");
}

TEST_F(ZezoTest, GetsControlBackHoweverACrashLandingEnds) {
    Begin(kBrownWall);
    const auto crash = [&](float x, float height) {
        Drop(x, height);
        Zezo().NextLandIsCrash();
    };
    crash(200, 100);
    // The substring must appear as one unbroken run of states; what comes before and after it is
    // left open.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "Fall Crash Idle", Watch(4));
    EXPECT_TRUE(Zezo().GetCanControl());

    crash(1135, 170);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "SlideLoop", Watch(4));
    EXPECT_TRUE(Zezo().GetCanControl()) << "after landing on a slope";

    crash(50, 150);
    // The push to the left carries the falling Zezo from x = 50 to the brown wall.
    Body().SetVelocityX(-90);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "StickedLoop", Watch(2));
    Play("press space\nuntil Zezo is JumpRising within 1");
}

TEST_F(ZezoTest, EitherFormSticksToBrownAndLeapsOffAtFullHeight) {
    for (const char* form : {"zezoType: Zezo", kBaby}) {
        SCOPED_TRACE(form);
        Restart();
        Begin(kBrownWall, form);
        // Taken before the Zezo sticks, because gripping changes the body's height, which must be
        // restored by the time it idles again.
        const float height = Body().GetHeight();
        Drop(50, 120);
        Play("down left\nuntil Zezo is StickedLoop within 2\nup left\npress space\nuntil Zezo is Idle");
        EXPECT_EQ(Body().GetHeight(), height);
    }
}

TEST_F(ZezoTest, RegainsItsHeightWhenItsGripChangesSideAndFails) {
    Begin(kBrownWall);
    Drop(50, 120);
    Play("down left\nuntil Zezo is StickedStart\nup left");
    // The grip has halved the height of 48. Without that the last check would prove nothing, hence
    // the assertion.
    ASSERT_EQ(Body().GetHeight(), 24);
    // The grip holds until the Zezo has given up waiting for the wall.
    for (int frame = 0; frame < 120 && Zezo().UpdateState() != LogicState::Fall; ++frame) {
        // Set anew before each step, so that the body keeps reporting a roof while the grip on the
        // wall runs out.
        Body().SetSticked(Direction::Roof, true);
        Step();
    }
    Body().isStickedToTop = false;
    Drop(200, 120);
    Watch(2);
    EXPECT_EQ(Body().GetHeight(), 48);
}

TEST_F(ZezoTest, TheBabyLeavesATrailOnlyWhileItMoves) {
    Begin("", kBaby);
    Watch(1);
    EXPECT_EQ(World().GetNumberOfPaintParticles(), 0);
    Play("down right\nwait 1");
    EXPECT_GT(World().GetNumberOfPaintParticles(), 4);
}

TEST_F(ZezoTest, TheSpareFormTakesOverOnlyAfterTheTransformation) {
    Begin("", kBaby);
    const Ref<JX_LogicZezo> baby = World().GetZezo();
    const Ref<Object> spare = World().CreateGameObject(engine::Template::Load("Zezo"));
    // The spare is disabled before it is handed over, and the checks below make sure that the baby
    // and its aura are still the current ones.
    World().SetZezoEnabled(false, spare->GetComponent<JX_LogicZezo>());
    World().SetReusedZezo(spare, ZezoType::Zezo);
    EXPECT_EQ(JX_LogicZezo::Instance, baby);
    EXPECT_EQ(JX_LogicZezoAura::Instance, baby->GetAura());

    // Feet are compared instead of centres, so the two forms may differ in height.
    const float feet = Body().GetBottomCenterPosition().y;
    Zezo().DoTransform();
    Play("until Zezo is TransformDone");
    World().SetZezoType(ZezoType::Zezo);
    EXPECT_EQ(JX_LogicZezo::Instance, spare->GetComponent<JX_LogicZezo>());
    EXPECT_EQ(JX_LogicZezoAura::Instance, Zezo().GetAura());
    Play("down right\nuntil Zezo.x > 150 within 2");
    EXPECT_NEAR(Body().GetBottomCenterPosition().y, feet, 1);
}

TEST_F(ZezoTest, TheAuraFadesToTheInkInHand) {
    Begin();
    const Color red = World().GetZezoAuraColor(TerrainColor::Red);
    Zezo().GetAura()->SetColor(TerrainColor::Red);
    // Two frames in, the colour must still be on its way; a second later it must match exactly,
    // not nearly.
    Step(2);
    EXPECT_NE(Get<engine::Sprite>("ZezoAura")->GetColor(), red);
    Watch(1);
    EXPECT_EQ(Get<engine::Sprite>("ZezoAura")->GetColor(), red);
}

TEST_F(ZezoTest, DarknessLiftsAtItsTriggerAndReturnsWithAReset) {
    Begin("  - {template: ZezoLight}\n  - {template: ZezoLightTrigger, at: [200, 150]}");
    EXPECT_FALSE(JX_HudFocusPointDarkness::Instance->IsHidden());
    Play("down right\nuntil Zezo.x > 240\nup right\nwait 3");
    EXPECT_TRUE(JX_HudFocusPointDarkness::Instance->IsHidden());
    World().ResetLevel();
    Step(3);
    EXPECT_FALSE(JX_HudFocusPointDarkness::Instance->IsHidden());
}

TEST_F(ZezoTest, TheMainMenuShowsItAsFarAsTheProfileHasCome) {
    Begin("  - {template: MainMenuZezo}", "levelNumber: 0");
    const auto look = [&] {
        // Passing through the settings makes the game enter the main menu afresh, so the sprite is
        // judged by the latest events. An empty result means that it is disabled.
        for (const GameState state : {GameState::SettingsMenu, GameState::MainMenu}) {
            JX_MenuManager::Instance->SetGameState(state);
            Step(3);
        }
        const auto sprite = Get<engine::Sprite>("MainMenuZezo");
        return sprite->IsEnabled() ? sprite->ClipName() : "";
    };
    JX_ProfileManager::Instance->CreateProfile("Wren", 0);
    EXPECT_EQ(look(), "");
    World().SetGameEventHappened(GameEvent::StartedGame);
    EXPECT_EQ(look(), "IdleBabyZezo");
    World().SetGameEventHappened(GameEvent::ClearedLevelWithBabyZezoTransform);
    EXPECT_EQ(look(), "Idle");
}

}  // namespace
