/*
 * Drives the world manager through a running level: resets, checkpoints, pauses, level changes,
 * story events, character swaps, reused particles and the order of the palette. A level change or
 * a faded return is only requested by its call and happens in later frames, so the tests step the
 * game before they look at the result. Where the order of calls matters, probes are placed in the
 * level and their shared journal is compared as a whole.
 */
#include "framework/graphics/graphics_sprite.h"
#include "framework/probe.h"
#include "framework/quad.h"
#include "framework/three_rooms_test.h"
#include "hud/palette/hud_palette.h"
#include "level/flow/logic_check_point.h"
#include "level/particles/logic_particle.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"

namespace {

class WorldManager : public ThreeRoomsTest {
protected:
    // The change is not done when LoadLevel returns; the steps carry it out, and the old level's
    // objects still get an update in between.
    void Reload() {
        World().LoadLevel("ThreeRooms", false);
        Step(2);
    }
};

// Each pass goes through all the objects before the next pass begins. The child is made after its
// parent and still comes first, so the order follows the hierarchy and not the enrolment. The
// inactive probe must not appear at all.
TEST_F(WorldManager, ResetsInThreePassesWithChildrenBeforeParents) {
    const auto parent = Probe::Create("Parent");
    Probe::Create("Child", parent->Owner());
    Probe::Create("Inactive")->Owner().SetActive(false);
    World().ResetLevel();
    EXPECT_EQ(Probe::TakeJournal(), (Journal{"Child.PreReset", "Parent.PreReset", "Child.Reset", "Parent.Reset",
                                             "Child.LateReset", "Parent.LateReset"}));
}

TEST_F(WorldManager, ReturnsToTheLastCheckpointOnceTheCurtainIsDown) {
    const auto checkPoint = Get<JX_LogicCheckPoint>("FarCheckPoint");
    Probe::Create("P");
    World().SetCurrentCheckPoint(checkPoint);
    // Setting a checkpoint saves the state of the logic objects at once, without a step. Reading
    // the journal here also clears that line.
    EXPECT_EQ(Probe::TakeJournal(), Journal{"P.SaveState"});

    World().ResetAndReturnToLastCheckPoint(true);
    Step(2);
    // Two frames in, the Zezo must still be in the first room, since he moves only behind the
    // closed curtain. The rooms are 480, 960 and again some width long, so an x beyond 480 + 960 =
    // 1440 means the third room, whose screen has the id 2.
    Play("expect Zezo.x < 480\nuntil Zezo.x > 1440 within 3");
    EXPECT_EQ(World().GetZezoPosition().x, checkPoint->GetRespawnPosition().x);
    EXPECT_EQ(Screens().GetCurrentScreen()->id, 2);
    // The camera has to be there already, not scroll across the rooms in between.
    EXPECT_FALSE(Camera().IsTransitioning());
    Play("until ready");
}

TEST_F(WorldManager, PhysicsSkipsOneFrameAfterAResetAndStopsInAPause) {
    World().ResetLevel();
    World().GetZezo()->GetZezoPhysics()->SetPositionWithoutDetectingCollisions({100, 300, 0});
    Step();
    // He hangs in the air for the one frame that physics leaves out after the reset, and the next
    // two steps make him fall.
    EXPECT_EQ(World().GetZezoPosition().y, 300);
    Step(2);
    const float y = World().GetZezoPosition().y;
    EXPECT_LT(y, 300);

    const float timePlayed = World().GetTimePlayed();
    World().Pause();
    Step(5);
    EXPECT_EQ(World().GetZezoPosition().y, y);
    EXPECT_EQ(World().GetTimePlayed(), timePlayed);
}

TEST_F(WorldManager, ALevelChangeLeavesOnlyWhatIsPersistentAndPilesNothingUp) {
    Reload();
    // Counted after a first reload, so that anything which one change adds for good is already
    // included and only growth with each further change would show.
    const auto objectCount = engine::RootObjects().size();
    const auto oldZezo = World().GetZezo();
    const auto probe = Probe::Create("P");
    probe->Owner().KeepAcrossScenes();
    const auto particle = World().InitParticle(ParticleType::Ice, ParticleAnchor::MiddleCenter, {}, {}, 1);
    World().StartCheckPointEffect(1, World().GetCurrentCheckPoint());

    Reload();
    // The probe is updated once more before the level ends. It is then expected to be gone even
    // though its object was marked to be kept across scenes.
    EXPECT_EQ(Probe::TakeJournal(), (Journal{"P.Step", "P.EndLevel"}));
    EXPECT_FALSE(probe);
    EXPECT_FALSE(oldZezo);
    EXPECT_TRUE(World().GetZezo());
    // The particle can still be asked, so it was switched off by the change and not destroyed.
    EXPECT_FALSE(particle->IsActive());
    EXPECT_EQ(engine::RootObjects().size(), objectCount);
    TerrainColor zoneColor{};
    EXPECT_TRUE(World().CheckPaintingStuff(TerrainColor::Blue, JX_Quad(), false, zoneColor, false));
}

TEST_F(WorldManager, ASceneThatFailsToLoadLeadsBackToTheStartingLevel) {
    // This is the level that the manager falls back on, so it has to name one that loads before
    // the other load is made to fail.
    World().startingLevel = "ThreeRooms";
    World().LoadLevel("Nowhere", false);
    Step(3);
    EXPECT_EQ(Game().TakeErrors().size(), 2u);
    Play("until ready\nexpect state Playing");
}

TEST_F(WorldManager, TheVariantAndTheStoryDecideWhichObjectsALevelHas) {
    EXPECT_TRUE(engine::Find("NotInChallenge"));
    EXPECT_TRUE(engine::Find("UntilBlue"));

    World().SetGameEventHappened(GameEvent::GetBlueColor);
    // Which objects exist is decided while a level loads, so a story event shows only after a
    // reload. Blue alone removes UntilBlue but does not yet bring OnceBlueAndRed, which waits for
    // both events.
    Reload();
    EXPECT_FALSE(engine::Find("UntilBlue"));
    EXPECT_FALSE(engine::Find("OnceBlueAndRed"));

    World().SetGameEventHappened(GameEvent::GetRedColor);
    Play("until ready");
    World().ActivateChangeMode();
    Step(2);
    EXPECT_FALSE(World().IsChallengeModeActivated()) << "not before the curtain is down";
    Step(180);
    EXPECT_EQ(World().GetCurrentLevelFlags(), LevelFlags::Challenge);
    EXPECT_FALSE(engine::Find("NotInChallenge"));
    // A child goes together with the parent that the variant leaves out.
    EXPECT_FALSE(engine::Find("ItsChild"));
    EXPECT_TRUE(engine::Find("OnceBlueAndRed"));

    World().SetIsTutorialLevel(true);
    Reload();
    EXPECT_EQ(World().GetCurrentLevelFlags(), LevelFlags::AfterTutorial);
}

TEST_F(WorldManager, TheZezoSwapsBetweenTwoObjectsThatKeepTheirOwnSpeeds) {
    const auto adult = World().GetZezo();
    const Vec3 position = World().GetZezoPosition();
    const float adultSpeed = adult->GetZezoPhysics()->maxVelocityDefault.x;
    World().SetZezoType(ZezoType::BabyZezo);
    const auto baby = World().GetZezo();
    const float babySpeed = baby->GetZezoPhysics()->maxVelocityDefault.x;
    EXPECT_EQ(World().GetZezoPosition(), position);
    EXPECT_TRUE(World().IsZezoEnabled());
    EXPECT_FALSE(adult->Owner().IsActive());

    // God mode starts while the baby is in play, and the swap must carry it over: the adult gets 3
    // times his own speed, and the baby is put back to hers exactly. Mixing up the two stored
    // speeds would show in one of the two checks.
    World().SetGodMode(true);
    World().SetZezoType(ZezoType::Zezo);
    EXPECT_EQ(World().GetZezo(), adult);
    EXPECT_EQ(adult->GetZezoPhysics()->maxVelocityDefault.x, 3 * adultSpeed);
    EXPECT_EQ(baby->GetZezoPhysics()->maxVelocityDefault.x, babySpeed);
    World().SetGodMode(false);
    Play("down right\nuntil Zezo.x > 300 within 5");

    // Once this event has happened, a request for the baby is ignored and the adult stays.
    World().SetGameEventHappened(GameEvent::ClearedLevelWithBabyZezoTransform);
    World().SetZezoType(ZezoType::BabyZezo);
    EXPECT_EQ(World().GetZezo(), adult);
}

TEST_F(WorldManager, ParticlesAreReusedAtTheirOwnSizeAndPlacedByTheirAnchor) {
    const auto start = [](ParticleAnchor anchor, float scale) {
        return World().InitParticle(ParticleType::Bounce, anchor, {100, 200, 0}, {}, scale);
    };
    const auto first = start(ParticleAnchor::MiddleCenter, 1);
    const Vec2 size = first->GetSprite()->GetSprite()->Size();
    // The first particle is still running, so a second request has to get another object.
    EXPECT_NE(start(ParticleAnchor::MiddleCenter, 1), first);

    first->minScale = 0.5f;
    first->maxScale = 2;
    // The scale asked for is clamped to the particle's own range: 3 becomes 2, and 0.2 becomes
    // 0.5. The upper left anchor then shifts the centre by half the scaled size, which is one
    // whole sprite size in the first round and a quarter of it in the second. As the same object
    // is reused, a scale left over from the first round would spoil the second.
    for (const auto& [asked, given] : {std::pair{3.0f, 2.0f}, {0.2f, 0.5f}}) {
        first->FinishParticle();
        ASSERT_EQ(start(ParticleAnchor::UpperLeft, asked), first);
        EXPECT_EQ(Vec2(first->Owner().Position()), Vec2(100, 200) + Vec2(-size.x, size.y) * given / 2.0f);
    }
}

TEST_F(WorldManager, ANewEventBringsItsConsequences) {
    using enum GameEvent;
    // The cases run one after another in the same world, so an event must not bring about the
    // event of a later case, or that one would no longer count as new.
    const std::pair<GameEvent, std::vector<GameEvent>> cases[] = {
        {GetBlueColor, {GetEraserColor}},
        {GameCleared, {UnlockedChallengeMode, UnlockAchievement_BEAT_STORY}},
        {GameClearedInChallengeMode, {UnlockedNewBackground, UnlockAchievement_BEAT_VOID, UnlockedInternetLanguage}},
        {AutoActivateChallengeModeAnimationDone,
         {HasDoneUnlockedChallengeModeCutScene, HasShownUnlockedChallengeModeLabel}},
    };
    for (const auto& [event, consequences] : cases) {
        EXPECT_TRUE(World().SetGameEventHappened(event)) << engine::NameOf(event);
        EXPECT_FALSE(World().SetGameEventHappened(event));
        for (const GameEvent next : consequences) EXPECT_TRUE(World().EventHappened(next)) << engine::NameOf(next);
    }
    EXPECT_TRUE(World().GetUnlockedOldSongs());
    EXPECT_TRUE(World().UnviewedSettingsHappened(SettingsUnviewedElements::HasViewedOldSongs));
    EXPECT_TRUE(World().UnviewedSettingsHappened(SettingsUnviewedElements::HasViewedInternetLanguage));
    EXPECT_TRUE(JX_TextManager::Instance->HasUnlockedInternetLanguage());
    EXPECT_FALSE(World().EventHappened(HasShownUnlockedInternetLanguageLabel));
}

TEST_F(WorldManager, ThePaletteOrderWrapsAtTheNewestInk) {
    using enum TerrainColor;
    World().SetGameEventHappened(GameEvent::GetGreenColor);
    World().SetGameEventHappened(GameEvent::GetBrownColor);
    // The ring runs Blue, Green, Brown and back to Blue: before the first ink comes the newest
    // one, and after the newest comes the first.
    for (const auto& [previous, chosen, next] :
         {std::array{Brown, Blue, Green}, {Blue, Green, Brown}, {Green, Brown, Blue}}) {
        JX_HudPalette::Instance->SetColor(chosen);
        EXPECT_EQ(World().GetPreviousColor(), previous);
        EXPECT_EQ(World().GetNextColor(), next);
    }
}

TEST_F(WorldManager, HeavyUpdatesAreSpreadOverTheirFrames) {
    // The slot counter carries over from case to case, so their order matters. With -1 it stays at
    // 0; with 2 it goes on to 1, 0, 1; with 0 there is no wrapping, and it counts on from that 1
    // to 2, 3, 4.
    for (const auto& [frames, slots] : {std::pair{-1, std::vector{0, 0, 0}}, {2, {1, 0, 1}}, {0, {2, 3, 4}}}) {
        World().numberOfToughUpdateFrames = frames;
        for (const int slot : slots) EXPECT_EQ(World().GetInitialToughUpdateFrame(), slot);
    }
}

}  // namespace
