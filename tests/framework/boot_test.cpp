/*
 * Takes the game from its boot scene into menus and levels and checks what survives a load. The
 * world manager outlives the scenes, so the tests change something on it, load again and look at
 * the result. A load is only a request that later frames carry out, hence the Step or Play after
 * each one.
 */
#include "framework/boot/all_managers.h"
#include "framework/boot/level_loader.h"
#include "hud/curtain/hud_loading.h"
#include "support/game_test.h"

namespace {

class Boot : public GameTest {
protected:
    // The settings land inside the braces of JX_LevelLoader's map, so pass plain "key: value"
    // pairs, separated by commas. The doubled braces are fmt's escapes for single ones.
    void LoadLevel(const std::string& settings) {
        LoadScene(
            fmt::format("objects: [{{template: Level, set: {{JX_LevelLoader: {{{}}}}}}}, "
                        "{{template: ThreeRooms.Ground}}]",
                        settings));
    }
    void AddMenu() {
        AddFile("scenes/Menu.yaml",
                "objects: [{template: Level, set: {JX_LevelLoader: {startingGameState: MainMenu}}}, {template: Room}]");
    }
};

TEST_F(Boot, CreatesThenInitialisesThenStartsTheManagersAndLoadsTheMenuBehindTheCurtain) {
    AddMenu();
    engine::LoadScene("Boot");
    Step();
    EXPECT_TRUE(JX_GameCamera::Instance);
    EXPECT_FALSE(JX_GameWorldManager::Instance);
    // The managers come up over several frames. After the first there is a camera but no world
    // manager; after 15 the world manager exists, yet updating is still held back until the menu
    // is there.
    Step(14);
    ASSERT_TRUE(JX_Profiler::Instance);
    const auto world = JX_GameWorldManager::Instance;
    EXPECT_FALSE(world->CanStartUpdating());

    Play("until scene Menu within 1\nexpect state MainMenu");
    EXPECT_EQ(JX_GameWorldManager::Instance, world);
    EXPECT_TRUE(world->CanStartUpdating());
    EXPECT_TRUE(world->isMenuMode);
    EXPECT_FALSE(world->GetZezo());
    EXPECT_FALSE(JX_HudLoading::Instance->IsClear());
}

TEST_F(Boot, TheSplashLeadsToTheMenuWhichPicksTheLanguageOnce) {
    Restart({.systemLanguage = "German"});
    AddMenu();
    Play("start Splash\nuntil state MainMenu within 1");
    EXPECT_EQ(JX_TextManager::Instance->GetSelectedLanguage(), Language::German);

    JX_TextManager::Instance->SetSelectedLanguage(Language::Polish);
    // A second visit to the menu must leave the chosen language alone, although the system still
    // reports German.
    JX_GameWorldManager::Instance->LoadLevel("Menu", false);
    Step(2);
    EXPECT_EQ(JX_TextManager::Instance->GetSelectedLanguage(), Language::Polish);

    for (const char* name : {"Portuguese", "ChineseSimplified", "Internet", "Error"}) {
        EXPECT_EQ(JX_LevelLoader::GetLanguageBySystemLanguage(name), Language::English) << name;
    }
}

TEST_F(Boot, TheZezosFormFollowsTheVariantUntilTheBabyHasGrownUp) {
    LoadLevel("zezoType: BabyZezo, isTutorialLevel: true");
    auto& world = *JX_GameWorldManager::Instance;
    const auto formAfterReload = [&] {
        world.LoadLevel("Test", false);
        Step(2);
        return world.GetZezoType();
    };
    EXPECT_EQ(world.GetZezoType(), ZezoType::BabyZezo);
    EXPECT_EQ(formAfterReload(), ZezoType::Zezo);

    world.SetIsTutorialLevel(false);
    EXPECT_EQ(formAfterReload(), ZezoType::BabyZezo);
    // Cleared just as before the previous reload, so that the event alone makes the difference.
    world.SetIsTutorialLevel(false);
    world.SetGameEventHappened(GameEvent::ClearedLevelWithBabyZezoTransform);
    EXPECT_EQ(formAfterReload(), ZezoType::Zezo);
}

TEST_F(Boot, ARequestedStateHoldsForOneLoad) {
    LoadLevel("startingGameState: MainMenu");
    // The third argument overrides the scene's own startingGameState for this load; the next one,
    // without it, falls back to MainMenu.
    JX_GameWorldManager::Instance->LoadLevel("Test", false, GameState::ExtrasMenu);
    Step(2);
    Play("until state ExtrasMenu within 3");
    JX_GameWorldManager::Instance->LoadLevel("Test", false);
    Step(2);
    Play("until state MainMenu within 3");
}

TEST_F(Boot, TheSoakTestHurriesThroughTheRoomsAndOnToAnotherLevel) {
    LoadScene(R"(objects:
      - {template: Level}
      - {template: ThreeRooms.Ground}
      - {template: StartPoint, at: [100, 80]}
      - {name: Soak, components: {AutoLoadLevel: {loadAConcreteLevel: true, level: ThreeRooms}}})");
    JX_GameWorldManager::Instance->autochangelevels = true;
    JX_GameWorldManager::Instance->autoChangeScreens = true;
    // The last room begins at 1440, so getting there means that the rooms before it were passed.
    Play("until Zezo.x > 1440 within 1\nuntil scene ThreeRooms within 1");
}

}  // namespace
