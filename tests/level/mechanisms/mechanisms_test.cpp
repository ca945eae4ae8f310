/*
 * Runs the machines of a level, such as boxes, cannons, pistons, magnets, wind and weather zones,
 * and checks what they do to the Zezo, to one another and to themselves. A test writes its objects
 * into the scene Yard, starts it, and then follows a script of held keys and awaited states, steps
 * frame by frame and samples values, or does both. Where a rhythm or a fall must not depend on the
 * screen, the same scene is replayed at several frame rates and compared by time, not by frames.
 */
#include <fmt/format.h>

#include "engine/graphics/collision_shape.h"
#include "engine/graphics/drawing/batcher.h"
#include "engine/graphics/renderer.h"
#include "framework/logic/logic_trigger.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/energy/energy_reciever.h"
#include "level/mechanisms/coco_rain.h"
#include "support/easel.h"
#include "support/game_test.h"
#include "terrain/physics/physics_movable.h"

namespace {

/// A level floor at y = 80, with the Zezo at x = 100.
class MechanismsTest : public GameTest {
protected:
    void Start(std::string_view objects) {
        // The objects are put at the end of the scene's list, so they must be list items indented
        // by two spaces like those above them. Doubled braces come out of the formatter as single
        // ones.
        AddFile("scenes/Yard.yaml", fmt::format(R"(
objects:
  - {{template: Level, set: {{JX_LevelLoader: {{levelNumber: 201}}}}}}
  - {{template: ThreeRooms.Ground}}
  - {{template: StartPoint, at: [100, 80]}}
{})",
                                                objects));
        Play("profile solutions/profiles/up-to-yellow.xml\nstart Yard\nuntil ready");
    }

    static float AlphaOf(std::string_view name) { return Get<engine::Renderer>(name)->GetColor().a; }
};

TEST_F(MechanismsTest, ABoxSlidesOnOverIceAndBurnsOnRed) {
    Start("  - {template: Box, at: [160, 80]}");
    // Blue lies from 170 to 400. After the push to 240 he turns away, so the way on to 290 is the
    // box's own sliding. Red laid under it then destroys it, and the last line finds it back near
    // its start at 160.
    Play(R"(
        include solutions/inks/blue.steps
        stroke 170 78 400 78
        down right
        until Box.x > 240
        up right
        down left
        until Box.x > 290 within 2
        up left
        wait 3
        include solutions/inks/red.steps
        stroke 280 78 440 78
        until Box is Crash within 7
        until Box is Idle within 2
        expect Box.x < 161)");
}

TEST_F(MechanismsTest, OnlyAMetalBoxCrushesTheZezoOrABox) {
    Start(R"(
  - {template: Box, name: Light, at: [85, 250]}
  - {template: Box, name: Lower, at: [300, 80]}
  - {template: Box, name: Upper, at: [300, 250]}
  - {template: Button, at: [170, 80]}
  - {template: DoorRight, at: [130, 200], set: {JX_LogicDoorRay: {triggers: [Button]}}}
  - {template: MetalBox, at: [185, 206]})");
    // Light comes down where the Zezo stands and Upper onto Lower, without harm to either. The
    // metal box starts just above the door that the button works; pressing the button on the way
    // right must end the Zezo.
    Play(R"(
        wait 2
        expect Upper.y < 145
        expect Lower is Idle
        expect Light.y < 200
        down right
        until Zezo.x > 168 within 2
        up right
        until Zezo is Die within 3)");
}

TEST_F(MechanismsTest, ACannonInAWallThrowsAcrossTheRoom) {
    Start("  - {template: CoconutCannon, at: [450, 220], rotation: -90, set: {JX_CocoRain: {cocosLaunchPower: 300}}}");
    Play("until Coconut is Crash\nexpect Coconut.x < 280");
}

// Counted from each cannon's first shot, lit or not, the shots of some seconds fall within a slow screen's step of
// where they fall at 60 frames a second.
TEST_F(MechanismsTest, ACannonShootsInTheSameRhythmAtEveryFrameRate) {
    std::vector<float> atSixty[2];
    for (const int fps : {60, 20, 144}) {
        SCOPED_TRACE(fmt::format("{} fps", fps));
        Restart({.fps = fps});
        // The randomizer is set to 0, since random gaps could not be compared between runs. Only
        // Lit gets red under it, from 370 to 430.
        Start(R"(
  - {template: CoconutCannon, name: Lit, at: [400, 110], set: {JX_CocoRain: {timeRandomizerPerc: 0}}}
  - {template: CoconutCannon, name: Plain, at: [700, 110], set: {JX_CocoRain: {timeBetweenCocos: 1, timeRandomizerPerc: 0}}})");
        Easel::FindAllInks();
        Easel::Stroke(TerrainColor::Red, {{370, 78}, {430, 78}});
        const Ref<JX_CocoRain> cannons[] = {Get<JX_CocoRain>("Lit"), Get<JX_CocoRain>("Plain")};
        std::vector<float> shots[2];
        bool wasShooting[2] = {false, false};
        for (float seconds = 0; seconds < 6; seconds += Game().FrameSeconds()) {
            Step();
            for (int i = 0; i < 2; ++i) {
                const bool isShooting = cannons[i]->GetCurrentState() == LogicState::Spawn;
                // Only the step into Spawn counts as a shot; the state may last several frames.
                if (isShooting && !wasShooting[i]) shots[i].push_back(seconds);
                wasShooting[i] = isShooting;
            }
        }
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(cannons[i]->Name());
            ASSERT_GT(shots[i].size(), 3u);
            // Copied before the loop, which turns the first entry itself into 0.
            const float first = shots[i].front();
            for (float& shot : shots[i]) shot -= first;
            if (fps == 60) atSixty[i] = shots[i];
            // Entry 0 is 0 in every run, and a run may fit in one shot fewer, so the shorter list
            // sets the end.
            for (size_t shot = 1; shot < std::min(shots[i].size(), atSixty[i].size()); ++shot) {
                EXPECT_NEAR(shots[i][shot], atSixty[i][shot], 1.0f / 20) << "shot " << shot;
            }
        }
    }
}

TEST_F(MechanismsTest, MechanismsWorkWithoutAStopOrACapAndAtTheEdgeOfTheGround) {
    Start(R"(
  - {template: Piston, at: [220, 80], set: {JX_Piston: {nodeStop: ~, distance: 40, pistonTime: 0.5}}}
  - {template: Door, at: [320, 80], edit: {Ray: {remove: [Cap]}}}
  - {template: PistonTrap, name: Trap, at: [5, 250], set: {JX_PistonTrap: {horizontal: true}}})");
    Play("until Piston.y < 149 within 3\nuntil Piston.y > 187 within 3\nexpect Door is Activated");
}

// A box that clears the stone of a plate on one screen must not be crushed under it on another.
TEST_F(MechanismsTest, AStoneFallsAsSoonAfterItsPlateIsPressedAtAnyFrameRate) {
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fmt::format("{} fps", fps));
        Restart();
        Game().SetFps(fps);
        Start(R"(
  - {template: Button, name: Plate, at: [200, 80]}
  - {template: PistonTrap, name: Stone, at: [400, 80], set: {JX_PistonTrap: {triggers: [Plate]}}})");
        const auto plate = Get<JX_LogicTrigger>("Plate");
        const auto head = Get<JX_Physics>("Stone");
        const float top = head->GetPosition().y;
        Play("down right");
        // The limit of 600 frames keeps a plate that is not reached from looping for ever; the
        // assertion then reports it.
        for (int frame = 0; frame < 600 && !plate->IsActivated(); ++frame) Step();
        ASSERT_TRUE(plate->IsActivated());

        // The physics next sees the head a step after this one: a third of a second after the press, 20 units a
        // second from three sixtieths of a second on.
        const float frame = Game().FrameSeconds();
        // At 60 fps this is 20 - 1 = 19 steps, at 30 fps 9 and at 144 fps 47. The expected fall is
        // the same for all: 20 * (0.333 - 0.05) = 5.67 units.
        const int steps = engine::RoundToInt(1 / (3 * frame)) - 1;
        Step(steps);
        EXPECT_NEAR(top - head->GetPosition().y, 20 * (1.0f / 3 - 3.0f / 60), 0.05f);
    }
}

TEST_F(MechanismsTest, AMagnetLetsGoOfABodyThatSticksAsItLeaves) {
    Start("  - {template: Magnet, at: [100, 240]}");
    Get<JX_EnergyReciever>("Magnet")->ConnectToGenerator(1, {}, {});
    Step(2);
    const auto body = Get<JX_PhysicsMovable>("ZezoPhysics");
    ASSERT_GT(body->GetAccelerationModifier(0).y, 0);

    // Marked as stuck just before the magnet hears that the body has left, with no frame in
    // between. What it added must still be taken off in full.
    body->isStickedToLeft = true;
    engine::Find("Magnet")->Send(msg::PhysicsTriggerExit, body);
    EXPECT_EQ(body->GetAccelerationModifier(0), Vec3());
}

TEST_F(MechanismsTest, AWindTakesOffExactlyWhatItPutOn) {
    Start("  - {template: Wind, at: [240, 180]}\n  - {template: Box, at: [420, 80]}");
    const auto zezo = Get<JX_Physics>("ZezoPhysics");
    const auto box = Get<JX_Physics>("Box");
    Play("until Zezo.x < 95");
    EXPECT_EQ(box->GetVelocityModifier().x, -45);

    // The box is rebuilt in mid-gust, and the Zezo is at the room's edge when the gust ends.
    box->Owner().SendUpwards(msg::KillIt, Dying::Normal);
    Play("wait 3.3");
    EXPECT_EQ(zezo->GetVelocityModifier(), Vec3());
    EXPECT_EQ(box->GetVelocityModifier(), Vec3());
}

TEST_F(MechanismsTest, AResetBringsBackTheWeatherOfTheCheckPoint) {
    Start(R"(
  - {template: RainZone, at: [400, 180], set: {JX_FadeOutWeather: {fadeOut: true}, JX_PhysicsTrigger: {physicsWidth: 400}}}
  - {template: HeatZone, at: [400, 180], set: {JX_PhysicsTrigger: {physicsWidth: 400}}})");
    // Fetched before the walk, so that the same material is read before and after the reset.
    const auto heat = Get<engine::Renderer>("Shimmer")->OwnMaterial();
    Play("down right\nuntil Zezo.x > 330\nup right");
    EXPECT_FALSE(engine::Find("Downpour"));
    EXPECT_EQ(heat->GetFloat("strength"), 1);

    JX_GameWorldManager::Instance->ResetLevel();
    // No frame runs after the reset, so it has to restore the weather itself. The assertion comes
    // first because AlphaOf looks the same object up.
    ASSERT_TRUE(engine::Find("Downpour"));
    EXPECT_EQ(AlphaOf("Downpour"), 1);
    EXPECT_EQ(heat->GetFloat("strength"), 0);
}

TEST_F(MechanismsTest, TriggersSendTheMessagesThatDataNames) {
    Start(R"(
  - {template: GardenGate, at: [300, 80]}
  - {template: MessageTrigger, at: [100, 130], set: {JX_LogicTriggerActFunc: {reciever: GardenGate}}}
  - {template: MessageTrigger, at: [360, 130], set: {JX_LogicTriggerActFunc: {reciever: ., funcToActivate: EatAll}}})");
    const auto gate = Get<engine::CollisionShape>("GardenGate");
    Play("wait 4.5");
    EXPECT_TRUE(gate->passable);
    Play("down right\nuntil Zezo.x > 220");
    EXPECT_FALSE(gate->passable);
    Play("until Zezo is Die within 1");
}

TEST_F(MechanismsTest, ABedOfThornsAndTheirGratesTakesOneDrawCall) {
    // Each row's grate overlaps the next row's thorns, so only pictures on one page can share a call.
    std::string bed = "  - name: Bed\n    children:\n";
    for (int x = 300; x <= 420; x += 40) bed += fmt::format("      - {{template: Spikes, at: [{}, 80]}}\n", x);
    Start(bed);
    const int withBed = Game().Draw().drawCalls;
    for (const auto renderer : engine::Find("Bed")->GetComponentsInChildren<engine::Renderer>()) {
        renderer->SetEnabled(false);
    }
    // The difference of the two counts leaves out everything else in the scene: the four sets of
    // spikes at 300 to 420 together cost one call.
    EXPECT_EQ(withBed - Game().Draw().drawCalls, 1);
}

TEST_F(MechanismsTest, AHintFadesOutFromWhereItGotToAndStaysGone) {
    Start("  - {template: WalkHint, at: [250, 180], set: {JX_PhysicsTrigger: {physicsWidth: 140}}}");
    EXPECT_EQ(AlphaOf("WalkHint"), 0);
    Play("down right\nuntil Zezo.x > 345\nup right");
    // Leaving caught the hint partly drawn, and it fades from there. Walking back through its zone
    // to 150 must not bring it up again.
    EXPECT_NEAR(AlphaOf("WalkHint"), 0.37f, 0.06f);
    Play("wait 3\ndown left\nuntil Zezo.x < 150");
    EXPECT_LE(AlphaOf("WalkHint"), 0);
}

TEST_F(MechanismsTest, AmbientMoversKeepToTheirRanges) {
    Start(R"(
  - {template: InkTide, at: [0, 50]}
  - {template: FloatingScrap, rotation: 90}
  - {template: DriftingScrap, set: {JX_World00AmbientMovingRocks: {initX: 0, maxX: 100}}})");
    struct Range {
        // Starts inside out, so that the first value added becomes both ends.
        float low = 1e9f, high = -1e9f;
        void Add(float value) { low = std::min(low, value), high = std::max(high, value); }
    } tide, rocking, drift;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        Step();
        tide.Add(engine::Find("InkTide")->Position().y);
        rocking.Add(engine::Find("FloatingScrap")->EulerAngles().z);
        drift.Add(engine::Find("DriftingScrap")->Position().x);
    }
    // The tide swings 6 units either way around its place at 50.
    EXPECT_NEAR(tide.low, 44, 0.2f);
    EXPECT_NEAR(tide.high, 56, 0.2f);
    EXPECT_NEAR(rocking.high - rocking.low, 21, 1);
    EXPECT_EQ(drift.low, 0);
    EXPECT_NEAR(drift.high, 100, 1);
}

}  // namespace
