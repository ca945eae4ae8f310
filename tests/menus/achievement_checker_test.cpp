/*
 * Checks when achievements are granted, and above all when they are not, by staging the deed in a
 * small level. Begin restarts the game with a given profile and writes the level from a list of
 * objects; Kill and Die then cause deaths directly, while other tests let the scene run its
 * course. An achievement is recorded as a game event, so Holds asks the world for that event, and
 * scripts can wait for it by its UnlockAchievement name. Most cases come with a near miss that
 * changes one condition.
 */
#include "enemies/walkers/logic_crawlaggar.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "services/profiles/achievements.h"
#include "services/profiles/profile_manager.h"
#include "support/game_test.h"
#include "terrain/physics/physics_character.h"

namespace {

using enum Achievements;

class AchievementChecks : public GameTest {
protected:
    /// A new game on a flat floor at y = 80 that ends in a wall at x = 1380.
    void Begin(const std::string& objects, int level = 101, int startX = 60, std::string_view flag = "") {
        // Restarting here lets one test call Begin several times, each time without the deeds of
        // the level before.
        Restart();
        // The objects go into a YAML flow list, which allows a comma before its closing bracket.
        // So both an empty text and the output of Foes, which ends in a comma, can be passed.
        AddFile("scenes/Deed.yaml",
                fmt::format("objects: [{{template: Level, set: {{JX_LevelLoader: {{levelNumber: {}}}}}}}, "
                            "{{template: Hollow.Ground}}, {{template: StartPoint, at: [{}, 80]}}, {}]",
                            level, startX, objects));
        Play(fmt::format("profile solutions/profiles/no-ink.xml\nstart Deed {}\nuntil ready", flag));
    }
    /// Creatures called Foe0, Foe1 and so on, out of the Zezo's sight.
    static std::string Foes(std::string_view kind, int count) {
        std::string foes;
        for (int i = 0; i < count; ++i) {
            // Foe0 stands at x = 400 and Foe3 at 580, while the Zezo starts at 60 by default.
            foes += fmt::format("{{template: {}, name: Foe{}, at: [{}, 80]}}, ", kind, i, 400 + 60 * i);
        }
        return foes;
    }
    static void Kill(int foe, Dying way) {
        // The message starts at the object that carries the physics and travels upwards from
        // there, so the death takes the route of a hit on the body.
        Get<JX_LogicCrawlaggar>(fmt::format("Foe{}", foe))->physicsComponent->Owner().SendUpwards(msg::KillIt, way);
    }
    void Die(int times) {
        for (int i = 0; i < times; ++i) {
            World().GetZezo()->KillIt(Dying::Normal);
            // Waits until the Zezo has died, returned and is ready, so that the next kill meets a
            // living one and counts as a separate death.
            Play("until Zezo is Die\nuntil Zezo is Idle\nuntil ready");
        }
    }

    static JX_GameWorldManager& World() { return *JX_GameWorldManager::Instance; }
    static bool Holds(Achievements achievement) {
        return World().EventHappened(World().AchievementToEvent(achievement));
    }
};

TEST_F(AchievementChecks, KillsCountByTheirWayNumberAndPace) {
    struct Case {
        Achievements achievement;
        const char* kind;
        int kills;
        Dying way;
        // Seconds waited after each kill. Four kills 1.5 apart span three gaps, 4.5 seconds from
        // first to last, and are granted; at 1.8 they span 5.4 and are not.
        float interval;
        bool granted;
    };
    for (const Case& c : {
             Case{DEATH_BRINGER, "Crawlaggar", 4, Dying::Fire, 1.5f, true},
             Case{DEATH_BRINGER, "Shyphonith", 4, Dying::Fire, 0.1f, true},
             Case{DEATH_BRINGER, "Crawlaggar", 4, Dying::Fire, 1.8f, false},
             Case{DEATH_BRINGER, "Crawlaggar", 3, Dying::Fire, 0.1f, false},
             Case{DEATH_BRINGER, "Crawlaggar", 4, Dying::Smashed, 0.1f, false},
             Case{CAROM_SHOT, "Crawlaggar", 2, Dying::Box, 0.9f, true},
             Case{CAROM_SHOT, "Crawlaggar", 2, Dying::Box, 1.5f, false},
             Case{CAROM_SHOT, "Crawlaggar", 2, Dying::Fire, 0.1f, false},
             Case{SNAIL_SLAYER, "Klimeth", 1, Dying::Fire, 0.1f, true},
             Case{SNAIL_SLAYER, "Klimeth", 1, Dying::FireCocorain, 0.1f, false},
             Case{SNAIL_SLAYER, "Klimeth", 1, Dying::Void, 0.1f, false},
         }) {
        SCOPED_TRACE(fmt::format("{} of {} by {} every {} s", c.kills, c.kind, engine::NameOf(c.way), c.interval));
        Begin(Foes(c.kind, c.kills));
        for (int foe = 0; foe < c.kills; ++foe) {
            Kill(foe, c.way);
            Play(fmt::format("wait {}", c.interval));
        }
        EXPECT_EQ(Holds(c.achievement), c.granted);
    }
}

TEST_F(AchievementChecks, FallingBoxesRedPaintAndPitsAreReportedAsSuch) {
    // Keeps the creatures standing where the boxes and the paint are meant to catch them.
    const std::string waiting = "set: {JX_LogicCrawlaggar: {initialState: Idle}}";
    // The boxes start 140 and 170 above the floor, so they strike shortly after one another, as
    // the carom shot demands.
    Begin(
        fmt::format("{{template: Crawlaggar, at: [340, 80], {0}}}, {{template: Box, at: [340, 220]}}, "
                    "{{template: Crawlaggar, at: [420, 80], {0}}}, {{template: Box, at: [420, 250]}}",
                    waiting));
    Play("until event UnlockAchievement_CAROM_SHOT within 4");

    std::string fire = "{template: AutoPaint, at: [280, 76], set: {JX_LogicAutoPaint: {col: Red, quadWidth: 190}}}";
    for (const int x : {300, 350, 400, 450})
        fire += fmt::format(", {{template: Crawlaggar, at: [{}, 80], {}}}", x, waiting);
    Begin(fire);
    Play("until event UnlockAchievement_DEATH_BRINGER within 8");

    Restart();
    // This scene needs other ground than Begin provides, so it is loaded directly, after a restart
    // of its own. The Klimeth is not killed by the script but has to meet its end on that ground.
    LoadScene(
        "objects: [{template: Level}, {template: WalkerYard.Ground}, {template: StartPoint, at: [70, 124]}, "
        "{template: Klimeth, at: [424, 60]}]");
    Play("until event UnlockAchievement_SNAIL_SLAYER within 8");
}

TEST_F(AchievementChecks, ASkeltogothMustBeFedABox) {
    Begin("{template: Skeltogoth, at: [300, 80]}");
    Play("down right\nuntil Zezo is Die\nup right");
    EXPECT_FALSE(Holds(FEED_ME_SEYMOUR));
    // The box stands between the Zezo at 60 and the Skeltogoth at 300, so walking right pushes it
    // ahead.
    Begin("{template: Skeltogoth, at: [300, 80]}, {template: Box, at: [130, 80]}");
    Play("down right\nuntil event UnlockAchievement_FEED_ME_SEYMOUR");
}

TEST_F(AchievementChecks, OneCoconutMustBounceTwentyTimes) {
    const auto firing = [](float interval) {
        return fmt::format(
            "{{template: CoconutCannon, at: [300, 190], set: {{JX_CocoRain: {{timeBetweenCocos: {}}}}}}}", interval);
    };
    // Some forty coconuts in twenty seconds bounce often between them, but no single one often
    // enough.
    Begin(firing(0.5f));
    Play("wait 20");
    EXPECT_FALSE(Holds(REBOUND_KING));
    // With forty seconds between shots, the bounces on the green paint belong to one coconut.
    Begin(firing(40) + ", {template: AutoPaint, at: [260, 76], set: {JX_LogicAutoPaint: {col: Green, quadWidth: 80}}}");
    Play("until event UnlockAchievement_REBOUND_KING within 80");
}

TEST_F(AchievementChecks, TenSecondsInTheWindMustBeUnbrokenAndUnstuck) {
    const std::string breeze =
        "{template: VaccumoreFacingLeft, at: [1380, 116], set: {JX_LogicVaccumore: {pushForce: 1}}}";
    Begin(breeze, 101, 1200);
    // Two stays of seven seconds exceed ten together, but the walk to the left and back breaks
    // them apart. The three seconds allowed below then complete the second stay, 7 + 3 = 10.
    Play("wait 7\ndown left\nuntil Zezo.x < 1140\nup left\ndown right\nuntil Zezo.x > 1200\nup right\nwait 7");
    EXPECT_FALSE(Holds(AGAINST_THE_CURRENT));
    Play("until event UnlockAchievement_AGAINST_THE_CURRENT within 3");

    // Here the Zezo stands on brown paint, so even twenty unbroken seconds in the wind earn
    // nothing.
    Begin(breeze + ", {template: AutoPaint, at: [1160, 76], set: {JX_LogicAutoPaint: {col: Brown, quadWidth: 90}}}",
          101, 1200);
    Play("wait 20");
    EXPECT_FALSE(Holds(AGAINST_THE_CURRENT));
}

TEST_F(AchievementChecks, TenDeathsMustShareACheckPointOfAChallenge) {
    Begin("");
    Die(10);
    EXPECT_FALSE(Holds(VOID_IS_HARD));

    // Nine deaths on either side of the check point make eighteen without a grant; one more is the
    // tenth since the check point was reached. The ten deaths above fail because that game was no
    // challenge.
    Begin("{template: CheckPoint, at: [200, 80]}", 101, 60, "challenge");
    Die(9);
    Play("down right\nuntil Zezo.x > 230\nup right\nwait 2");
    Die(9);
    EXPECT_FALSE(Holds(VOID_IS_HARD));
    Die(1);
    EXPECT_TRUE(Holds(VOID_IS_HARD));
}

TEST_F(AchievementChecks, APacifistSparesEveryoneInOneLevel) {
    for (const auto& [level, kills] : {std::pair{404, false}, {404, true}, {403, false}}) {
        // The exit at 160 comes before the creature at 400, so the Zezo can leave without meeting
        // it.
        Begin(Foes("Klimeth", 1) + "{template: Exit, at: [160, 80], set: {JX_LogicChangeLevel: {levelName: Menu}}}",
              level);
        if (kills) {
            Kill(0, Dying::FireCocorain);
            Step(5);
            // The death after the kill checks that returning to life does not wipe out the record
            // of the kill.
            Die(1);
        }
        Play("down right\nuntil scene Menu");
        EXPECT_EQ(Holds(PACIFIST), level == 404 && !kills) << level;
    }
}

TEST_F(AchievementChecks, AWorldsChallengesCountOnceAllAreCleared) {
    Begin("");
    JX_ProfileManager& profiles = *JX_ProfileManager::Instance;
    for (int level = 101; level <= 109; ++level) {
        EXPECT_FALSE(Holds(CHAPTER_1_VOID));
        profiles.SetClearedLevelInChallengeMode(level);
        // The reset gives the game its occasion to count the cleared levels. The check at the top
        // of the loop then sees the result, so eight of nine must still not be enough.
        World().ResetLevel();
    }
    EXPECT_TRUE(Holds(CHAPTER_1_VOID));
    EXPECT_FALSE(Holds(CHAPTER_2_VOID));
}

TEST_F(AchievementChecks, WhatOneProfileHasWonTheNextCanStillWin) {
    Begin(Foes("Klimeth", 2));
    Kill(0, Dying::Fire);
    // The first creature's death has to be over before the profile changes, so that it cannot
    // count for the new one.
    Play("until event UnlockAchievement_SNAIL_SLAYER\nuntil Foe0 is Disactivated");
    JX_ProfileManager::Instance->CreateProfile("Next", 1);
    JX_ProfileManager::Instance->SetSelectedProfile(1, false);
    Step(2);
    EXPECT_FALSE(Holds(SNAIL_SLAYER));
    // The level was not restarted, so whatever was remembered for the first profile must not block
    // the second.
    Kill(1, Dying::Fire);
    Play("until event UnlockAchievement_SNAIL_SLAYER within 1");
}

}  // namespace
