/*
 * Plays fog, fumes, a storm, wisps and smoke in the yard of SceneryTest and watches them over
 * time. A test begins with a piece or two whose fields make the outcome easy to measure, steps the
 * game, and looks at the objects and renderers that the pieces bring forth. The last test loads a
 * level of incomplete pieces and reads the logged errors instead.
 */
#include "scenery/lights/lightning_bolt.h"
#include "scenery/scenery_test.h"
#include "scenery/spawners/moving_foggy.h"

namespace {

using AmbienceTest = SceneryTest;

// Leaves out objects with children, as a piece's own root may share the prefix: "WispTrail" also
// starts with "Wisp".
std::vector<Ref<Object>> ActiveNamed(std::string_view name) {
    std::vector<Ref<Object>> objects = engine::ActiveObjects();
    std::erase_if(objects,
                  [&](Ref<Object> object) { return !object->Name().starts_with(name) || object->ChildCount() > 0; });
    return objects;
}

TEST_F(AmbienceTest, FogReusesItsPuffsAndNeverPops) {
    Begin("  - {template: FogBank, at: [200, 120], set: {JX_MovingFoggySpawner: {maxFogsAtOnce: 3}}}\n");
    Wait(2);
    const auto puff = engine::FindComponent<JX_MovingFoggy>()->GetComponent<engine::Renderer>();
    // A hidden puff counts as wholly clear, so switching it on or off while its colour is still
    // visible shows up as a jump.
    const auto alpha = [&] { return puff->IsEnabled() ? puff->GetColor().a : 0; };
    int appearances = 0;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        const float before = alpha();
        Step();
        ASSERT_NEAR(alpha(), before, 0.02f) << "frame " << frame;
        // An upward crossing of 0.2 is one appearance. Two of them by the same puff show that it
        // is used again.
        appearances += before < 0.2f && alpha() >= 0.2f;
    }
    EXPECT_GE(appearances, 2);
    EXPECT_EQ(engine::FindComponents<JX_MovingFoggy>().size(), 3u);
}

TEST_F(AmbienceTest, FumesRiseOnlyFromUnpaintableGroundOrElseFromTheirNode) {
    // The first area reaches below the piece, and the second holds no such ground.
    Begin(
        "  - {template: BlotFumes, at: [300, 40], set: {JX_SpawnerMagentaEffect: {moveSpeed: 0, spawnRangeHeight: "
        "100}}}\n"
        "  - {template: BlotFumes, at: [700, 70], set: {JX_SpawnerMagentaEffect: {moveSpeed: 0}}}\n");
    Wait(8);
    const auto puffs = engine::FindComponents<JX_MovingFoggy>();
    ASSERT_GT(puffs.size(), 10u);
    for (const auto puff : puffs) {
        // With no speed the puffs stay where they began: those of the second piece at its node, 60
        // below the piece, and those of the first over the unpaintable ground that starts at x =
        // 300.
        const Vec2 at = puff->Owner().Position();
        EXPECT_TRUE(at == Vec2(700, 10) || (at.x > 298 && at.x < 361 && at.y > 14 && at.y < 82))
            << at.x << ", " << at.y;
    }
}

TEST_F(AmbienceTest, ADisabledStormStaysDarkAndDryUntilTheNextReset) {
    Begin("  - {template: Lightning, set: {JX_LightningBolt: {timeBetweenRays: 1}}}\n");
    const auto storm = Get<JX_LightningBolt>("Lightning");
    const auto isRaining = [&] { return World().IsFxPlaying("Rain", storm->Owner()); };
    const auto strikesWithin = [&](int frames) {
        // Stops at the first frame that shows the bolt. If the count runs down to 0 first, the
        // storm is taken not to have struck.
        for (; frames > 0 && !storm->GetComponent<engine::Renderer>()->IsEnabled(); --frames) Step();
        return frames > 0;
    };
    EXPECT_TRUE(isRaining());
    EXPECT_TRUE(strikesWithin(200));

    storm->Disable();
    Wait(12);
    // Coming back from a pause must not start the rain of a disabled storm again.
    World().Pause();
    World().Unpause();
    EXPECT_FALSE(isRaining());
    EXPECT_FALSE(strikesWithin(200));

    World().ResetLevel();
    EXPECT_TRUE(isRaining());
    EXPECT_TRUE(strikesWithin(200));
}

TEST_F(AmbienceTest, WispsTurnBackAtTheEndOfAVerticalPath) {
    Begin("  - {template: WispTrail, at: [300, 100], edit: {End: {at: [0, 150]}}}\n");
    float highest = 0;
    int departures = 0;
    for (int frame = 0; frame < 14 * 60; ++frame) {
        const bool wasEmpty = ActiveNamed("Wisp").empty();
        Step();
        for (const auto wisp : ActiveNamed("Wisp")) highest = std::max(highest, wisp->Position().y);
        // Counts the times wisps appear after there were none, so a second departure shows that
        // the trail starts anew once it is empty.
        departures += wasEmpty && !ActiveNamed("Wisp").empty();
    }
    // The path's end lies 150 above the trail's own height of 100.
    EXPECT_NEAR(highest, 250, 1);
    EXPECT_GE(departures, 2);
}

TEST_F(AmbienceTest, SmokeShowsOnlyNearTheZezo) {
    Begin("  - {template: Smoke, at: [800, 100], set: {JX_ParticleSmoke: {maxUpdateDistance: 300}}}\n");
    EXPECT_TRUE(ActiveNamed("SmokePuff").empty());
    // From x = 100 the smoke at 800 is 700 away, beyond its 300. From 700 it is only 100 away.
    PutZezoAt(700);
    Wait(10);
    EXPECT_EQ(ActiveNamed("SmokePuff").size(), 9u);
    for (const auto puff : ActiveNamed("SmokePuff")) EXPECT_NEAR(puff->Position().y, 130, 30);
}

TEST_F(AmbienceTest, IncompleteSceneryIsReportedOnceAndSkipped) {
    Begin("");
    AddFile("scenes/Broken.yaml", R"(objects:
  - {template: Level}
  - {template: SceneryYard.Ground}
  - {template: StartPoint, at: [100, 80]}
  - {template: Sign, remove: [Text]}
  - {template: FogBank, set: {JX_MovingFoggySpawner: {movingFoggyPrefabs: []}}}
  - {template: WispTrail, set: {JX_ParticleSpawner: {nodes: []}}}
  - {template: LightShaft, remove: [LightPoints]}
  - {name: Dust, components: {MeshRenderer: , JX_ParticleAmbient: }}
)");
    World().LoadLevel("Broken", false);
    Wait(4);
    using testing::StartsWith;
    // The list must match in full, so a piece that complained again during the four seconds would
    // fail the test.
    EXPECT_THAT(Game().TakeErrors(),
                testing::UnorderedElementsAre(StartsWith("Sign lacks"), StartsWith("FogBank needs"),
                                              StartsWith("WispTrail has no"), StartsWith("LightShaft lacks"),
                                              StartsWith("Dust has no")));
}

}  // namespace
