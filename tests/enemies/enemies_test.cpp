/*
 * Sets enemies and the Void loose in small scenes and checks how they behave, mostly by the states
 * they pass through. Load starts a fresh game and builds a scene around the objects a test
 * describes; Play then runs script lines that hold keys, wait, or go on until a condition is met,
 * while Step advances frames for checks made directly on the objects. The enemy under test is
 * named Foe and is looked up anew at each call of Foe or Kill, so both work after a reload.
 * Several tests repeat a scene at other frame rates or window sizes and expect the same outcome.
 */
#include <fmt/format.h>

#include "enemies/void/logic_void_sprite.h"
#include "enemies/walkers/logic_crawlaggar.h"
#include "framework/camera/configuration_manager.h"
#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "services/audio/audio_manager.h"
#include "services/profiles/extras_unviewed_art_gallery_events.h"
#include "services/profiles/unlocked_art_gallery.h"
#include "support/easel.h"
#include "support/game_test.h"
#include "terrain/physics/physics_character.h"

namespace {

using enum LogicState;

class EnemiesTest : public GameTest {
protected:
    /// A floor at y = 80 from x = 130 to a pit at 396, with the Zezo out of reach on a step unless it is moved.
    void Load(std::string_view objects, Vec2 start = {70, 124}, std::string_view level = "") {
        Restart();
        LoadScene(
            fmt::format("objects: [{{template: Level, set: {{JX_LevelLoader: {{levelNumber: 101, {}}}}}}}, "
                        "{{template: WalkerYard.Ground}}, {{template: StartPoint, at: [{}, {}]}}, {}]",
                        level, start.x, start.y, objects));
        Play("until ready");
    }

    static Ref<JX_LogicCrawlaggar> Foe() { return Get<JX_LogicCrawlaggar>("Foe"); }
    // The message starts at the body's object and climbs, so it reaches the logic even where that
    // sits on a parent. It only asks for a death: the enemy may refuse, as the Klimeth does below.
    static void Kill(Dying way) { Foe()->physicsComponent->Owner().SendUpwards(msg::KillIt, way); }
    static JX_GameWorldManager& World() { return *JX_GameWorldManager::Instance; }
};

TEST_F(EnemiesTest, WalkersStandStillInAPauseAndGoOnAfterIt) {
    for (const char* kind : {"Crawlaggar", "Klimeth", "Shyphonith"}) {
        SCOPED_TRACE(kind);
        // The Left waypoint lies 200 away, so the walker still has ground to cover when the pause
        // ends.
        Load(fmt::format("{{template: {}, name: Foe, at: [360, 80], edit: {{Left: {{at: [-200, 0]}}}}}}", kind));
        const auto sprite = Get<JX_GraphicsSpriteWithMultipleAtlas>("Foe");
        World().Pause();
        const float x = Foe()->physicsComponent->GetPosition().x;
        const int frame = sprite->GetCurrentFrame();
        Step(20);
        // Compared exactly, since even a slight drift during the pause would be a fault.
        EXPECT_EQ(Foe()->physicsComponent->GetPosition().x, x);
        EXPECT_EQ(sprite->GetCurrentFrame(), frame);
        World().Unpause();
        Play(fmt::format("until Foe.x < {} within 2", x - 15));
    }
}

TEST_F(EnemiesTest, ACrawlaggarWithoutWaypointsTurnsAtWallsAndLedges) {
    Load("{template: Crawlaggar, name: Foe, at: [200, 80], set: {JX_Patrol: {Nodes: []}}}");
    // The floor runs from 130 to 396, so passing 150 and then 360 takes it close to both ends, and
    // coming back below 300 shows that it turned at the ledge. Had it gone over, y would have
    // dropped below 80.
    Play("until Foe.x < 150\n until Foe.x > 360\n until Foe.x < 300\n expect Foe.y > 80");
}

TEST_F(EnemiesTest, ARespawningCrawlaggarStaysAlive) {
    Load("{template: Crawlaggar, name: Foe, at: [320, 80], set: {JX_LogicCrawlaggar: {respawnWhenDead: true}}}");
    // It first has to leave its starting place, or being beyond 315 later would not show that it
    // was put back there.
    Play("until Foe.x < 280");
    Kill(Dying::Box);
    // Walking below 280 once more shows that it lives on and has not merely reappeared.
    Play("until Foe is DieUnmorphed\n until Foe.x > 315 within 2\n until Foe.x < 280 within 4");
}

TEST_F(EnemiesTest, ACrawlaggarStartsAsItsSceneSays) {
    // Places the foe at x with the given fields, and a patch of ink at inkX for it to meet. The
    // first case needs no ink, so its patch lies far off at 700.
    const auto load = [&](int x, std::string_view fields, std::string_view ink, int inkX) {
        Load(
            fmt::format("{{template: Crawlaggar, name: Foe, at: [{}, 80], set: {{JX_LogicCrawlaggar: {{{}}}}}}}, "
                        "{{template: AutoPaint, at: [{}, 82], set: {{JX_LogicAutoPaint: {{col: {}, quadWidth: 60}}}}}}",
                        x, fields, inkX, ink));
    };
    load(340, "initialState: Idle", "Blue", 700);
    // Two seconds without leaving 340 show that it idles; it must still notice the Zezo once that
    // comes nearer.
    Play(
        "wait 2\n expect Foe is Idle\n expect Foe.x > 339\n down right\n until Foe is WalkToChase within 2\n up right");
    load(146, "initialState: StickedLoopUnmorphed, stickedStartDirection: Left", "Brown", 120);
    Play("wait 2\n expect Foe is StickedLoopUnmorphed");
    load(280, "initialState: Chase, timeUntilStopChasing: 5", "Blue", 150);
    // The chase runs left onto the blue patch, slides, and ends in a crash at the wall. Passing
    // 200 afterwards shows that the foe recovered and walked away.
    Play("until Foe is IceChase within 2\n until Foe is CrashMorphed within 2\n until Foe.x > 200 within 6");
}

TEST_F(EnemiesTest, ACrawlaggarChargingIntoAGreenWallTurnsWithoutACrash) {
    Load(
        "{template: Crawlaggar, name: Foe, at: [280, 80], "
        "set: {JX_LogicCrawlaggar: {initialState: Chase, timeUntilStopChasing: 5}}}, "
        "{template: AutoPaint, at: [150, 82], set: {JX_LogicAutoPaint: {col: Blue, quadWidth: 60}}}, "
        "{template: AutoPaint, at: [130, 102], set: {JX_LogicAutoPaint: {col: Green, quadWidth: 10, quadHeight: 40}}}");
    Play("until Foe is IceChase within 2");
    // Stepped one frame at a time so that the very next state after the charge is caught; a crash
    // that came first would otherwise slip by. The limit of 120 frames ends the loop if the charge
    // never does.
    for (int frame = 0; frame < 120 && Foe()->GetCurrentState() == IceChase; ++frame) Step();
    // Compared by name, so that a failure prints the states readably.
    EXPECT_EQ(engine::NameOf(Foe()->GetCurrentState()), engine::NameOf(Turn));
}

// The undercut lip reads as steep, so the charge that stops short of it slides up to its edge.
TEST_F(EnemiesTest, ACrawlaggarChargingAtALipStopsOnItAtEveryFrameRate) {
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fmt::format("{} fps", fps));
        Restart({.fps = fps});
        LoadScene(
            "objects: [{template: Level}, {template: LipYard.Ground}, {template: StartPoint, at: [70, 180]}, "
            "{template: Crawlaggar, name: Foe, at: [862, 100], "
            "set: {JX_LogicCrawlaggar: {initialState: Chase, timeUntilStopChasing: 5}}}]");
        Play("until ready\n until Foe is SlideLoopMorphed within 2\n until Foe is LosingTargetScream within 1");
        // Half a second later it must still be above the height it started from, so it has not
        // slid over the edge.
        Play("wait 0.5\n expect Foe.y > 100");
    }
}

// It is blind behind, and walks in strides: the Zezo sets off as it passes each of these points, to catch it in
// another part of a stride. Shoved along instead, it would be bitten only at the ledge, once it turns.
TEST_F(EnemiesTest, ACrawlaggarBitesAZezoThatWalksIntoItsBackAtEveryFrameRate) {
    for (const int fps : {30, 60, 144}) {
        for (const int setOff : {190, 215, 240}) {
            SCOPED_TRACE(fmt::format("{} fps, off at {}", fps, setOff));
            Restart({.fps = fps});
            // The foe walks to the waypoint 400 to its right and sees only 1 ahead, so it does not
            // set out after the Zezo by itself.
            LoadScene(
                "objects: [{template: Level}, {template: WalkerYard.Ground}, {template: StartPoint, at: [70, 124]}, "
                "{template: Crawlaggar, name: Foe, at: [160, 80], edit: {Right: {at: [400, 0]}}, "
                "set: {JX_Patrol: {Nodes: [Right]}, JX_LogicCrawlaggar: {chaseRangeFrontWhenWalking: 1}}}]");
            // The ledge is at 396. A bite that comes before 370 was dealt on the way there, not
            // after a turn at the edge.
            Play(fmt::format(
                "until ready\n until Foe.x > {}\n down right\n until Zezo is Die within 5\n expect Foe.x < 370",
                setOff));
        }
    }
}

TEST_F(EnemiesTest, AShyphonithSkidsWhereItWouldTurnOnIce) {
    Load(
        "{template: Shyphonith, name: Foe, at: [760, 80]}, "
        "{template: AutoPaint, at: [710, 76], set: {JX_LogicAutoPaint: {col: Blue, quadWidth: 100}}}");
    // The ice lies to the left of its start at 760, so getting beyond 780 shows that the skid
    // ended in a turn and not in a stop.
    Play("until Foe is IceWalkLoop within 2\n until Foe is Skid within 4\n until Foe.x > 780 within 6");
}

TEST_F(EnemiesTest, ACrawlaggarBouncesOnGreen) {
    Load(
        "{template: Crawlaggar, name: Foe, at: [300, 300]}, "
        "{template: AutoPaint, at: [290, 76], set: {JX_LogicAutoPaint: {col: Green, quadWidth: 160}}}");
    // Dropped from 300 onto green paint at floor level, it has to be thrown back above 200, which
    // no walk on this floor would reach.
    Play("until Foe is BouncingUnmorphed within 3\n until Foe.y > 200 within 2");
}

TEST_F(EnemiesTest, OnlyFireKillsAKlimethAndItsLastBiteStillKills) {
    Load("{template: Klimeth, name: Foe, at: [320, 80]}", {240, 80});
    // Three deaths that it must shrug off: the attack awaited next shows that it is still at work.
    for (const Dying way : {Dying::Normal, Dying::Box, Dying::Smashed}) Kill(way);
    Play("until Foe is Attack within 3\n wait 0.1");
    // The Zezo must be alive at this point, or its death below would not be the work of a bite
    // that outlasts the biter.
    EXPECT_NE(World().GetZezo()->GetCurrentState(), Die);
    Kill(Dying::FireCocorain);
    Play("until Foe is Die within 0.1\n until Zezo is Die within 0.1");
}

TEST_F(EnemiesTest, AShyphonithThatIsStuckInMidAttackRecoversOrDies) {
    for (const bool isKilled : {false, true}) {
        Load("{template: ShyphonithSentry, name: Foe, at: [360, 80]}", {200, 80});
        Play("until Foe is Attack");
        JX_PhysicsCharacter& body = *Foe()->physicsComponent;
        // The body is stuck by hand in the middle of the attack, so that the test needs no paint
        // and no lucky timing.
        body.SetCanMove(false);
        body.isStickedToRight = true;
        Play("until Foe is StickedLoop within 0.1");
        if (isKilled) Kill(Dying::Normal);
        body.isStickedToRight = false;
        // Once free, it must go on to the death it was dealt while stuck, or else back to idling;
        // staying in the attack or the stuck state would fail both ways.
        Play(isKilled ? "until Foe is Die within 0.1" : "until Foe is Idle within 0.1");
    }
}

TEST_F(EnemiesTest, ASleeperIsSolidAgainAfterAReset) {
    Load("{template: ShyphonithSleeper, name: Foe, at: [360, 80]}");
    Play("until Foe is SleepInhale");
    // The reset comes while it sleeps, so whatever sleep changed about its collisions has to be
    // undone by the reset and not by waking.
    World().ResetLevel();
    EXPECT_TRUE(Foe()->physicsComponent->CanCollisionWith(*World().GetZezo()->GetZezoPhysics()));
}

TEST_F(EnemiesTest, AShyphonithSeesTheZezoInItsNewForm) {
    // The trigger stands at the Zezo's own starting place, so the baby has grown before it walks
    // towards the sentry.
    Load("{template: ShyphonithSentry, name: Foe, at: [370, 80]}, {template: GrowUpTrigger, at: [70, 180]}", {70, 124},
         "zezoType: BabyZezo");
    Play("down right\n until Foe is Attack\n up right\n until Zezo is Die within 2");
    // Confirms that the change of form took place; without it the sentry might have killed the
    // baby, and the test would prove nothing.
    EXPECT_EQ(World().GetZezoType(), ZezoType::Zezo);
}

TEST_F(EnemiesTest, TheVoidWaitsInAPauseAndEndsAChaseThatRestartsPastTheLastRoom) {
    Load("", {900, 80}, "cameraMode: CameraVoid");
    Play("until VoidSprite is Chase");
    World().Pause();
    const Vec3 camera = JX_GameCamera::Instance->GetPosition();
    Step(20);
    // Twenty steps in a pause must leave the camera exactly where it was, since in this mode it
    // moves on during a chase.
    EXPECT_EQ(JX_GameCamera::Instance->GetPosition(), camera);
    World().Unpause();
    Play("until VoidSprite is VoidEatScreen");
    EXPECT_TRUE(Get<JX_LogicVoidSprite>("VoidSprite")->HasArrivedToEndScreen());
}

TEST_F(EnemiesTest, AfterADeathTheVoidCameraStartsOnACheckpointJustInsideTheSecondRoom) {
    // So wide a window that the first room's centre lies right of where the second room begins.
    Restart({.size = {3440, 1080}});
    LoadScene(
        "objects: [{template: Level, set: {JX_LevelLoader: {levelNumber: 109, cameraMode: CameraVoid}}}, "
        "{template: VoidRun.Ground}, {template: StartPoint, at: [330, 80]}, {template: CheckPoint, at: [520, 80]}]");
    Play(
        "until ready\ndown right\nuntil CheckPoint is Flash\nup right\nuntil Zezo is Die\n"
        "until VoidSprite is VoidStartToChase");
    const float firstCentre = JX_ScreenManager::Instance->screenCentersSortedByX.front().x;
    // The test rests on this: were the checkpoint to the right of the first centre, the odd case
    // described above would not arise.
    ASSERT_LT(520, firstCentre);
    // Where the widest view that the chases are laid out for would stand, with the extra width ahead.
    const Vec2 view = JX_ConfigurationManager::GetInstance()->GetGameSize();
    // A chase is laid out for views up to 2.4 times as wide as high. The rest of the width lies
    // ahead, which shifts the centre by half of it: a view of 1147 by 360 has 283 to spare and
    // stands about 141 to the right of the checkpoint.
    EXPECT_NEAR(JX_GameCamera::Instance->GetPosition().x, 520 + (view.x - view.y * 2.4f) / 2, 1);
    Play("until ready\ndown right\nuntil Zezo.x > 700 within 4");
}

TEST_F(EnemiesTest, InAWindowWiderThanAnyChaseIsLaidOutForTheVoidChasesAsInTheWidest) {
    // The wider view shows more ahead only: the Void is where it would be at every moment, and eats the screen as
    // soon; and a Zezo that waits at the start is not in its reach at once after a death.
    const auto chase = [this](engine::Resolution size) {
        Restart({.size = size});
        // The first death comes from waiting at the start. The Zezo must then get through a whole
        // second of idling after it is back.
        Play("start VoidRun\nuntil ready\nuntil Zezo is Die\nuntil Zezo is Idle\nwait 1\nexpect Zezo is Idle");
        Play("down right\nuntil VoidSprite is Chase\nwait 3");
        const auto voidSprite = Get<JX_LogicVoidSprite>("VoidSprite");
        const float chasing = voidSprite->Owner().Position().x;
        // Short of the exit, which the wider view's wall lets the Zezo reach sooner.
        int frames = 0;
        // Counts the frames until the chase ends by itself; the limit of 3000 keeps a chase that
        // never ends from hanging the test.
        for (bool running = true; voidSprite->GetCurrentState() == Chase && frames < 3000; ++frames) {
            if (running && World().GetZezoPosition().x > 1700) Play("up right");
            // Turns false in the same round that lets go of the key, so the release is sent once
            // only.
            running = running && World().GetZezoPosition().x <= 1700;
            Step();
        }
        return std::tuple{chasing, frames, voidSprite->Owner().Position().x};
    };
    // 2880 by 1200 is exactly 2.4 to 1, the widest shape that a chase is laid out for, and serves
    // as the measure; 3840 by 1080 is about 3.6 to 1.
    const auto [chasing, frames, eating] = chase({2880, 1200});
    const auto [wideChasing, wideFrames, wideEating] = chase({3840, 1080});
    EXPECT_NEAR(wideChasing, chasing, 1);
    EXPECT_NEAR(wideFrames, frames, 2);
    EXPECT_NEAR(wideEating, eating, 1);
}

TEST_F(EnemiesTest, InAWindowWiderThanAnyChaseIsLaidOutTheVoidStartsOverAsInTheWidest) {
    // The checkpoint lies past where the wider view stops at the level's end, so there the Void comes on alone from
    // the start, while it still gathers speed.
    const auto respawn = [this](engine::Resolution size) {
        Restart({.size = size});
        Play(
            "start VoidRun\nuntil ready\ndown right\nuntil CheckPoint is Flash\nup right\nuntil Zezo is Die\n"
            "until VoidSprite is VoidStartToChase");
        const auto voidSprite = Get<JX_LogicVoidSprite>("VoidSprite");
        std::vector<float> track;
        // Records where the Void is in each frame until it eats the screen, so that two runs can
        // be compared all along and not just at their ends.
        while (voidSprite->GetCurrentState() != VoidEatScreen && track.size() < 900) {
            track.push_back(voidSprite->Owner().Position().x);
            Step();
        }
        return track;
    };
    const auto track = respawn({2880, 1200});
    const auto wideTrack = respawn({3840, 1080});
    EXPECT_NEAR(wideTrack.size(), track.size(), 2);
    // The narrower view overshoots its stop by a frame or two.
    float farthest = 0;
    // The runs may differ in length by two frames, so only the frames that both have are compared.
    for (size_t frame = 0; frame < std::min(track.size(), wideTrack.size()); ++frame) {
        farthest = std::max(farthest, std::abs(wideTrack[frame] - track[frame]));
    }
    EXPECT_LT(farthest, 2);
}

TEST_F(EnemiesTest, CheckersAnswerOnlyToTheirOwnKind) {
    Load(
        "{template: Crawlaggar, name: Foe, at: [380, 80], edit: {Left: {at: [-200, 0]}}}, "
        "{template: CoconutTarget, at: [320, 100], set: {JX_Level3_4_Checker: {CheckToKill: [Foe]}}}, "
        "{template: CrawlaggarReturn, at: [230, 90], edit: {Return: {at: [150, 4]}}}");
    // The target lists this foe as its victim, yet walking through it at 320 does no harm. Its own
    // waypoint is at 180, so coming back beyond 370 this soon is the work of the return near 230.
    Play("until Foe.x < 300\n until Foe.x > 370 within 2");
    // Nothing but the name changes. The target now takes the foe for a nut, and kills the one on
    // its list, which is the foe itself.
    Foe()->physicsComponent->Owner().SetName("Coconut");
    Play("until Foe is DieUnmorphed within 4");
}

TEST_F(EnemiesTest, ATargetThatAsksForBouncesSparesANutThatOnlyPassesThrough) {
    // The nut bounces twice along the moss, passes into the target and comes to rest bouncing there; moss that stops
    // short lets it pass in on its last arc and break where it lands.
    struct Case {
        float mossEnd;
        int bouncesToKill;
        bool kills;
    };
    // The target is 140 wide about 380 and so begins at 310. Moss up to 305 ends just short of it,
    // and moss up to 390 gives the nut 80 inside to bounce on. The first two cases differ only in
    // the bounces asked for.
    for (const auto [mossEnd, bouncesToKill, kills] : {Case{305, 0, true}, Case{305, 2, false}, Case{390, 2, true}}) {
        SCOPED_TRACE(fmt::format("moss to {}, {} bounces", mossEnd, bouncesToKill));
        Load(fmt::format(
            "{{template: CoconutCannon, at: [160, 178], set: {{JX_CocoRain: {{cocosLaunchPower: 200, timeBetweenCocos: "
            "4, coconutStartDisplacement: [12, -26]}}}}, edit: {{Barrel: {{rotation: 70}}}}}}, "
            "{{template: Crawlaggar, name: Foe, at: [700, 80], set: {{JX_Patrol: {{Nodes: []}}}}}}, "
            "{{template: CoconutTarget, at: [380, 130], set: {{JX_PhysicsTrigger: {{physicsWidth: 140, physicsHeight: "
            "80}}, JX_Level3_4_Checker: {{CheckToKill: [Foe], bouncesToKill: {}}}}}}}",
            bouncesToKill));
        Easel::FindAllInks();
        Easel::Stroke(TerrainColor::Green, {{150, 82}, {mossEnd, 82}});
        Play("until Coconut is Attack within 6\nwait 3");
        // A foe that is left alone here either idles or walks, so being in some other state means
        // that the target struck it.
        EXPECT_EQ(Foe()->GetCurrentState() != Idle && Foe()->GetCurrentState() != Walk, kills);
    }
}

TEST_F(EnemiesTest, ScriptedTriggersUnlockPicturesAndGiveBackTheSong) {
    Play("start ScriptYard\n until ready\n down right\n until VoidSprite is VoidStart");
    EXPECT_TRUE(World().UnlockedArtGalleryHappened(UnlockedArtGallery::HasUnlockedPage1Image02));
    EXPECT_TRUE(World().UnviewedArtGalleryHappened(ExtrasUnviewedArtGalleryEvents::HasUnViewedPage1Image02));
    EXPECT_EQ(JX_AudioManager::Instance->GetSongName(), "Void");
    // The reset comes while the Void is starting, and must take back both the song and the camera
    // mode that the script had changed.
    World().ResetLevel();
    EXPECT_EQ(JX_AudioManager::Instance->GetSongName(), "Shore");
    EXPECT_EQ(World().GetCameraMode(), CameraMode::CameraNormal);
}

}  // namespace
