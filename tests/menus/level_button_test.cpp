/*
 * Checks that the HUD is blocked while a button plays the animation of a level cleared in
 * challenge mode, and is free again a second later. Each button comes from a template that holds
 * nothing but the button's component.
 */
#include "menus/menu_test.h"

namespace {

using LevelButton = MenuTest;

TEST_F(LevelButton, GivesTheInputBackAfterItsClearAnimation) {
    struct Case {
        const char* name;
        int level;
        bool othersCleared;
    };
    OpenAsReader();
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    Profiles().UpdateSelectedProfileLevel(600, false);
    world.SetChallengeModeActivated(true);
    for (const auto& [name, level, othersCleared] : {Case{"WithoutSprite", 101, false}, Case{"Last", 508, true}}) {
        SCOPED_TRACE(name);
        // The world and the profile carry over from one case to the next, so the event set for
        // "Last" would also hold for a case listed after it.
        if (othersCleared) Profiles().SetGameEventHappened(GameEvent::ClearedAllLevelsInChallengeModeExceptLast);
        Profiles().SetClearedLevelInChallengeMode(level);
        world.DoClearedLevelInChallengeModeAnimation(level);
        AddFile(fmt::format("templates/{}.yaml", name),
                fmt::format("{}: {{components: {{JX_HudButtonLoadLevel: {{levelNumber: {}}}}}}}", name, level));
        engine::Instantiate(engine::Template::Load(name));
        JX_HudManager::Instance->AddHudElement(name);
        EXPECT_TRUE(JX_HudManager::Instance->IsHudBlocked());
        Play("wait 1");
        EXPECT_FALSE(JX_HudManager::Instance->IsHudBlocked());
        Play("expect ready");
    }
}

}  // namespace
